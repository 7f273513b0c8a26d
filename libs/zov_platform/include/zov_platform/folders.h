// Where things are on this computer.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "zov_base/result.h"

namespace zov::platform {

std::optional<std::string> environment_variable(std::string_view name);
// For this process and the programs it starts after; nothing removes the variable.
void set_environment_variable(std::string_view name, const std::optional<std::string>& value);

// The roaming application data on Windows, $XDG_DATA_HOME on Linux.
std::optional<std::string> application_data_folder();
// <application data>/<app id>/data. It is not created here.
std::optional<std::string> data_folder(std::string_view app_id);
std::optional<std::string> home_folder();
std::optional<std::string> music_folder();
std::optional<std::string> videos_folder();
// The system's and the user's font folders; some may not exist.
std::vector<std::string> font_folders();

// Where this user's passing files go: %TEMP% on Windows, the user's cache folder on Linux (where the
// system's temporary folder is shared by every user).
std::optional<std::string> user_temporary_folder();
// Makes a folder, or takes one that is there, that only this user may enter. Refuses a link, or a folder
// of another user.
Result<> make_private_folder(std::string_view path);

// The running program's file, and its folder.
std::string program_path();
std::string program_folder();
// "ffmpeg" is "ffmpeg.exe" on Windows.
std::string program_file_name(std::string_view name);
// The absolute path of a program on PATH, named without ".exe".
std::optional<std::string> find_on_path(std::string_view name);

}  // namespace zov::platform
