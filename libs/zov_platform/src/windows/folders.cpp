/*
 * Finds the user's folders, the environment and the program's own path on Windows. Texts are
 * fetched from the system as UTF-16 and returned through `narrow`; a folder or variable that
 * cannot be had comes back as no value.
 */
#include "zov_platform/folders.h"

#include <shlobj.h>

#include "system.h"
#include "zov_base/folder.h"
#include "zov_base/path.h"
#include "zov_platform/win32.h"

namespace zov::platform {
namespace {

using namespace win32;

// An environment variable holds at most 32767 characters, so one more leaves room for the closing
// zero.
constexpr DWORD longest_text = 32768;

std::optional<std::string> known_folder(const KNOWNFOLDERID& id) {
  PWSTR text = nullptr;
  std::optional<std::string> folder;
  if (SUCCEEDED(SHGetKnownFolderPath(id, 0, nullptr, &text))) folder = narrow(text);
  // The system allocates the text and we must free it, also after a failed call; a null pointer
  // does no harm here.
  CoTaskMemFree(text);
  return folder;
}

}  // namespace

const char system::path_list_separator = ';';

std::optional<std::string> environment_variable(std::string_view name) {
  std::wstring value(longest_text, L'\0');
  // The call returns the length without the closing zero, so the resize cuts the buffer to the
  // text. A missing variable gives 0, and so a variable set to nothing also counts as missing.
  value.resize(GetEnvironmentVariableW(wide(name).c_str(), value.data(), longest_text));
  if (value.empty()) return std::nullopt;
  return narrow(value);
}

void set_environment_variable(std::string_view name, const std::optional<std::string>& value) {
  // A null value removes the variable. The temporary wide text lives until the call has returned.
  SetEnvironmentVariableW(wide(name).c_str(), value ? wide(*value).c_str() : nullptr);
}

std::optional<std::string> application_data_folder() {
  return known_folder(FOLDERID_RoamingAppData);
}

std::optional<std::string> home_folder() {
  return known_folder(FOLDERID_Profile);
}

std::optional<std::string> music_folder() {
  return known_folder(FOLDERID_Music);
}

std::optional<std::string> videos_folder() {
  return known_folder(FOLDERID_Videos);
}

// %TEMP% is the user's own.
std::optional<std::string> user_temporary_folder() {
  wchar_t folder[MAX_PATH + 1] = {};
  const DWORD length = GetTempPathW(MAX_PATH + 1, folder);
  // When the buffer is too small, the call returns the size it needs and no usable path, hence the
  // upper check.
  if (length == 0 || length > MAX_PATH) return std::nullopt;
  return win32::narrow(folder);
}

Result<> make_private_folder(std::string_view path) {
  return create_folders(path);
}

std::vector<std::string> font_folders() {
  std::vector<std::string> folders;
  // Fonts installed for all users come first, then those of this user alone; a folder that is not
  // found is left out.
  if (const auto shared = known_folder(FOLDERID_Fonts)) folders.push_back(*shared);
  if (const auto local = known_folder(FOLDERID_LocalAppData)) {
    folders.push_back(path::join(*local, "Microsoft", "Windows", "Fonts"));
  }
  return folders;
}

std::string program_path() {
  std::wstring file(longest_text, L'\0');
  file.resize(GetModuleFileNameW(nullptr, file.data(), longest_text));
  return narrow(file);
}

std::string program_file_name(std::string_view name) {
  return std::string(name) + ".exe";
}

}  // namespace zov::platform
