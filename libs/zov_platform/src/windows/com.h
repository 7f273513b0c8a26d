// The little of COM that the shell's dialogs need.
#pragma once

#include <objbase.h>

#include "zov_base/file.h"
#include "zov_base/text.h"

namespace zov::win32 {

class ComScope {
 public:
  ComScope() : entered_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
  ComScope(const ComScope&) = delete;
  ~ComScope() {
    if (entered_) CoUninitialize();
  }

 private:
  bool entered_;
};

// The shell, unlike the file system, takes only absolute paths with backslashes.
inline std::string shell_path(std::string_view path) {
  return replace_all(absolute_path(path), "/", "\\");
}

}  // namespace zov::win32
