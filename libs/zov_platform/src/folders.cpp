/*
 * Derives the program's own folders and finds tools by name, on top of the platform's system
 * functions.
 */
#include "zov_platform/folders.h"

#include "system.h"
#include "zov_base/file.h"
#include "zov_base/path.h"
#include "zov_base/text.h"

namespace zov::platform {

std::optional<std::string> data_folder(std::string_view app_id) {
  const auto root = application_data_folder();
  if (!root) return std::nullopt;
  return path::join(*root, app_id, "data");
}

std::string program_folder() {
  return std::string(path::parent(program_path()));
}

std::optional<std::string> find_on_path(std::string_view name) {
  const auto folders = environment_variable("PATH").value_or("");
  for (const auto folder : split(folders, system::path_list_separator)) {
    auto candidate = path::join(folder, program_file_name(name));
    // A relative PATH entry such as "bin" gives a relative candidate, which is skipped, so the
    // working folder never decides which program runs.
    if (path::is_absolute(candidate) && is_file(candidate)) return candidate;
  }
  return std::nullopt;
}

}  // namespace zov::platform
