/*
 * Opens the window, has the caller's function create the program inside it, and turns the outcome
 * into an exit code. The Host is put together in the startup callback, because the repainter and
 * the native window exist only from then on.
 */
#include "zov_toolshell/run_tool.h"

#include <cstdio>

#include "zov_base/path.h"
#include "zov_gui/context.h"
#include "zov_platform/desktop.h"
#include "zov_platform/folders.h"
#include "zov_platform/program.h"
#include "zov_toolshell/style.h"

namespace zov::toolshell {

int run_tool(const ToolWindow& window, FunctionRef<std::unique_ptr<gui::Program>(Host)> create) {
  // This one value decides both whether the window's place is stored and whether the program gets
  // a data folder.
  const auto data_folder = window.keeps_data ? platform::data_folder(window.app_id) : std::nullopt;
  const gui::RunOptions options{.title = std::string(window.title),
                                .size = window.size,
                                .min_size = window.min_size,
                                .icon = gui::icon_from_png(window.icon_png),
                                .store_path = data_folder ? path::join(*data_folder, "window.txt") : ""};

  const auto ran = gui::run(options, [&](const gui::Startup& startup) {
    // Set before the program is created, so that its constructor already finds the shared style.
    startup.ctx.set_style(tool_style());
    return create({.data_folder = data_folder,
                   .dialogs = platform::native_dialog,
                   .open_folder = platform::open_folder,
                   .repaint = startup.ctx.repainter(),
                   .native_window = startup.native_window});
  });
  if (ran) return EXIT_SUCCESS;
  // Comes before the print, since a windowed program may have no console of its own to show the
  // message.
  platform::attach_console();
  fmt::print(stderr, "{}\n", ran.error().message);
  return EXIT_FAILURE;
}

}  // namespace zov::toolshell
