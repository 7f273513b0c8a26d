/*
 * Picks where a dialog starts: the path itself if it is a folder, else its parent, else an empty
 * string.
 */
#include "zov_platform/dialogs.h"

#include "zov_base/file.h"
#include "zov_base/path.h"

namespace zov::platform {

std::string dialog_start_folder(std::string_view path) {
  for (const auto folder : {path, path::parent(path)}) {
    if (is_folder(folder)) return std::string(folder);
  }
  return {};
}

}  // namespace zov::platform
