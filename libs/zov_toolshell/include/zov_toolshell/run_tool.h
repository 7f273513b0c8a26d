// Opens a tool's window with the shared style, and runs it until it is closed.
#pragma once

#include "zov_base/bytes.h"
#include "zov_gui/runner.h"
#include "zov_toolshell/host.h"

namespace zov::toolshell {

struct ToolWindow {
  std::string_view app_id;  // names the data folder
  std::string_view title;
  gui::Vec2 size = {1000, 900};
  gui::Vec2 min_size = {760, 640};
  ByteSpan icon_png;
  bool keeps_data = true;  // otherwise not even the window's place is stored
};

// Gives the process's exit code. A window that cannot be opened is told of on standard error.
int run_tool(const ToolWindow& window, FunctionRef<std::unique_ptr<gui::Program>(Host)> create);

}  // namespace zov::toolshell
