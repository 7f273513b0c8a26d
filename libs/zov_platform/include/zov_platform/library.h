// Shared libraries that a program loads when it first needs them, so that a start does not pay for them.
#pragma once

#include <string>
#include <string_view>

namespace zov::platform {

// The file name that this system gives a library of that major version: "libfoo.so.1", or "foo-1.dll".
std::string versioned_library(std::string_view name, int major);
// Loads a library by its file name ("libfoo.so.1", "foo-1.dll"), found where the system finds the libraries
// that a program was linked with, and keeps it for the rest of the run. Null when it cannot be loaded.
void* load_library(const std::string& name);
// What the library exports under that name, or null.
void* library_symbol(void* library, const char* name);

}  // namespace zov::platform
