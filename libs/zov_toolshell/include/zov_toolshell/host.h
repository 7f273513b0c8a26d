// What a tool needs of the computer around it. It is handed in, so that a test can hand in its own.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "zov_platform/dialogs.h"

namespace zov::toolshell {

struct Host {
  std::optional<std::string> data_folder = {};  // without one, nothing is kept between runs
  platform::Dialogs dialogs = {};
  std::function<void(const std::string& folder)> open_folder = {};
  std::function<void()> repaint = [] {};  // for any thread
  std::uintptr_t native_window = 0;
};

}  // namespace zov::toolshell
