/*
 * Hands addresses, folders and files to the Windows shell and shows plain error boxes. The two
 * opening calls go through `shell_execute` and differ in the verb; showing a file needs COM and an
 * item list instead.
 */
#include "zov_platform/desktop.h"

#include <shlobj.h>

#include <shellapi.h>

#include "com.h"
#include "system.h"
#include "zov_platform/win32.h"

namespace zov::platform {
namespace {

using namespace win32;

Result<> shell_execute(const wchar_t* verb, std::string_view target) {
  // ShellExecuteW returns a number dressed as a handle: above 32 is success.
  constexpr INT_PTR highest_error = 32;
  const auto outcome = ShellExecuteW(nullptr, verb, wide(target).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  if (reinterpret_cast<INT_PTR>(outcome) <= highest_error) return fail(last_error());
  return {};
}

}  // namespace

Result<> system::launch_address(std::string_view address) {
  return shell_execute(L"open", address);
}

// "explore" opens folders only: it would never run a program that happened to stand at the path.
Result<> open_folder(std::string_view folder) {
  return shell_execute(L"explore", shell_path(folder));
}

Result<> show_in_file_manager(std::string_view file) {
  const ComScope com;
  auto* const item = ILCreateFromPathW(wide(shell_path(file)).c_str());
  // With no children listed, the shell opens the item's parent folder and selects the item itself.
  const bool shown = item && SUCCEEDED(SHOpenFolderAndSelectItems(item, 0, nullptr, 0));
  ILFree(item);
  if (!shown) return fail("the file manager could not show {}", file);
  return {};
}

void system::message_box(std::string_view title, std::string_view text) {
  MessageBoxW(nullptr, wide(text).c_str(), wide(title).c_str(), MB_OK | MB_ICONERROR);
}

}  // namespace zov::platform
