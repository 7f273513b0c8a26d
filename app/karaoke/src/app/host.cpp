/*
 * Joins a name to the data folder, or gives nothing without one.
 */
#include "app/host.h"

#include "zov_base/path.h"

namespace zov::player {

std::optional<std::string> Folders::data_file(std::string_view name) const {
  if (!data) return std::nullopt;
  return path::join(*data, name);
}

}  // namespace zov::player
