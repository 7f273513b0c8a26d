/*
 * Opens addresses and folders with xdg-open and shows errors with zenity, looking each up on PATH
 * at every call.
 */
#include "zov_platform/desktop.h"

#include "system.h"
#include "zov_base/file.h"
#include "zov_base/path.h"
#include "zov_platform/folders.h"
#include "zov_platform/process.h"

namespace zov::platform {

Result<> system::launch_address(std::string_view address) {
  const auto opener = find_on_path("xdg-open");
  if (!opener) return fail("xdg-open is not installed");
  // Success means only that xdg-open was started; its exit code is not looked at.
  return start_detached({*opener, {std::string(address)}});
}

Result<> open_folder(std::string_view folder) {
  return system::launch_address(absolute_path(folder));
}

Result<> show_in_file_manager(std::string_view file) {
  // The file itself is not selected: for /a/b.txt, folder /a is opened.
  return open_folder(path::parent(absolute_path(file)));
}

void system::message_box(std::string_view title, std::string_view text) {
  const auto zenity = find_on_path("zenity");
  // Without zenity no box appears, but show_failure has already written the text to stderr.
  if (!zenity) return;
  run_to_end({*zenity,
              {"--error", "--no-markup", "--width=420", fmt::format("--title={}", title),
               fmt::format("--text={}", text)}});
}

}  // namespace zov::platform
