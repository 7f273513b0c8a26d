#include "zov_platform/folders.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "system.h"
#include "zov_base/file.h"
#include "zov_base/folder.h"
#include "zov_base/path.h"
#include "zov_base/text.h"

namespace zov::platform {
namespace {

// A base folder of the desktop standard: its variable when that is absolute, else a folder in the home.
std::optional<std::string> base_folder(std::string_view variable, std::string_view in_home) {
  if (auto folder = environment_variable(variable); folder && path::is_absolute(*folder)) return folder;
  if (const auto home = home_folder()) return path::join(*home, in_home);
  return std::nullopt;
}

}  // namespace

const char system::path_list_separator = ':';

std::optional<std::string> environment_variable(std::string_view name) {
  const char* value = std::getenv(std::string(name).c_str());
  if (!value) return std::nullopt;
  return value;
}

void set_environment_variable(std::string_view name, const std::optional<std::string>& value) {
  if (value) {
    setenv(std::string(name).c_str(), value->c_str(), 1);
  } else {
    unsetenv(std::string(name).c_str());
  }
}

std::optional<std::string> application_data_folder() {
  return base_folder("XDG_DATA_HOME", ".local/share");
}

std::optional<std::string> home_folder() {
  auto home = environment_variable("HOME");
  return home && !home->empty() ? home : std::nullopt;
}

// A Thai desktop calls this folder "ดนตรี"; user-dirs.dirs has the name.
// The desktop's own folder of a kind, as its user-dirs file names it, else the usual one in the home.
std::optional<std::string> user_folder(std::string_view kind, std::string_view usual) {
  const std::string key = fmt::format("XDG_{}_DIR=\"", kind);
  const auto home = home_folder();
  if (!home) return std::nullopt;
  const auto names =
      read_text_file(path::join(*base_folder("XDG_CONFIG_HOME", ".config"), "user-dirs.dirs")).value_or("");
  for (const auto line : split_lines(names)) {
    if (line.starts_with(key) && line.ends_with('"')) {
      return replace_all(line.substr(key.size(), line.size() - key.size() - 1), "$HOME", *home);
    }
  }
  return path::join(*home, usual);
}

std::optional<std::string> music_folder() {
  return user_folder("MUSIC", "Music");
}

std::optional<std::string> videos_folder() {
  return user_folder("VIDEOS", "Videos");
}

std::optional<std::string> user_temporary_folder() {
  return base_folder("XDG_CACHE_HOME", ".cache");
}

Result<> make_private_folder(std::string_view path) {
  const std::string folder(path);
  ZOV_TRY(create_folders(path::parent(folder)));
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
    return fail(std::error_code(errno, std::generic_category()));
  // Opened without following a link, so that what is checked is what is changed.
  const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (handle < 0) return fail(std::error_code(errno, std::generic_category()));
  struct stat facts {};
  const bool ours = fstat(handle, &facts) == 0 && S_ISDIR(facts.st_mode) && facts.st_uid == geteuid() &&
                    fchmod(handle, 0700) == 0;
  close(handle);
  if (!ours) return fail(std::make_error_code(std::errc::permission_denied));
  return {};
}

std::vector<std::string> font_folders() {
  std::vector<std::string> folders{"/usr/share/fonts", "/usr/local/share/fonts"};
  if (const auto data = application_data_folder()) folders.push_back(path::join(*data, "fonts"));
  return folders;
}

std::string program_path() {
  return resolved_path("/proc/self/exe");
}

std::string program_file_name(std::string_view name) {
  return std::string(name);
}

}  // namespace zov::platform
