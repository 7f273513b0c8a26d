/*
 * Names, loads and searches DLLs; a null from `load_library` or `library_symbol` means not found,
 * and the name "codec" with major 3 becomes "codec-3.dll".
 */
#include "zov_platform/library.h"

#include "zov_platform/win32.h"

namespace zov::platform {

std::string versioned_library(std::string_view name, int major) {
  return std::string(name) + "-" + std::to_string(major) + ".dll";
}

void* load_library(const std::string& name) {
  return reinterpret_cast<void*>(LoadLibraryW(win32::wide(name).c_str()));
}

// The library's own exports only.
void* library_symbol(void* library, const char* name) {
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}

}  // namespace zov::platform
