// Where recordings go and what they are called: one folder and one naming rule for sound and video alike.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zov::player {

// Every character that Windows forbids in a file name, control characters too, becomes "_".
std::string sanitize_file_name(std::string_view text);

// "ZOV Recordings" in the user's Music folder, else in the home folder, else in the temporary folder.
// `variable` reads the environment. The folder is not made here.
std::string recordings_dir(const std::function<std::optional<std::string>(std::string_view)>& variable,
                           std::string_view temporary_folder);
std::string recordings_dir();

namespace recorder {

// A path in `folder` that names no file yet: "TITLE - ZOVELTA KARAOKE 2024-05-01_21-30-05.EXT", with " (2)",
// " (3)" and so on before the dot when that is taken. `local_time` is formatted as that time.
std::string file_path(std::string_view folder, std::optional<std::string_view> title,
                      std::string_view local_time, std::string_view extension);

// Opens the folder, with the file selected when it is still there. Failures are not reported.
void show_in_explorer(std::string_view folder, std::optional<std::string_view> file);

}  // namespace recorder

}  // namespace zov::player
