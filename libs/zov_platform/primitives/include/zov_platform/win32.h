// Windows only: the system's header, and the conversions at its door.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <system_error>

namespace zov::win32 {

std::wstring wide(std::string_view utf8);
std::string narrow(std::wstring_view utf16);
// Absolute, with backslashes and "." and ".." resolved, as the system resolves a path before it looks.
std::wstring full_path(std::wstring_view path);
// The path for every wide file call: its full path in the `\\?\` form, which no length stops.
std::wstring long_path(std::string_view utf8);

inline std::error_code last_error() {
  return {static_cast<int>(GetLastError()), std::system_category()};
}

// A function that older systems lack; null there. The library stays loaded.
template <class Signature>
Signature* find_function(const wchar_t* library, const char* name) {
  const HMODULE module = LoadLibraryExW(library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  return module ? reinterpret_cast<Signature*>(reinterpret_cast<void*>(GetProcAddress(module, name)))
                : nullptr;
}

}  // namespace zov::win32
