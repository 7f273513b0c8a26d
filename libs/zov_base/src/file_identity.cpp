/*
 * Asks the platform for a file's volume, index and size in one call, keeping the size outside the
 * identity.
 */
#include "zov_base/file_identity.h"

#include "zov_platform/primitives.h"

namespace zov {

Result<IdentifiedFile> identify_file(std::string_view path) {
  primitives::Identity found;
  if (const auto error = primitives::identity(path, found)) return fail(error);
  return IdentifiedFile{.identity = {.volume = found.volume, .index = found.index}, .size = found.size};
}

}  // namespace zov
