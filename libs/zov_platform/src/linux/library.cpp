#include "zov_platform/library.h"

#include <dlfcn.h>

namespace zov::platform {

std::string versioned_library(std::string_view name, int major) {
  return "lib" + std::string(name) + ".so." + std::to_string(major);
}

// Local, so that its names cannot stand in for those of a library loaded later.
void* load_library(const std::string& name) {
  return dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
}

// The library's own exports and those of the libraries it needs.
void* library_symbol(void* library, const char* name) {
  return dlsym(library, name);
}

}  // namespace zov::platform
