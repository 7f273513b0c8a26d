// What tells one file from every other, however a path reaches it: two paths of one identity, such as a link
// or a hard link and the file it leads to, are the same file.
#pragma once

#include <compare>
#include <cstdint>
#include <string_view>

#include "zov_base/result.h"

namespace zov {

struct FileIdentity {
  std::uint64_t volume = 0;
  std::uint64_t index = 0;

  auto operator<=>(const FileIdentity&) const = default;
};

struct IdentifiedFile {
  FileIdentity identity;
  std::uint64_t size = 0;
};

// Follows links.
Result<IdentifiedFile> identify_file(std::string_view path);

}  // namespace zov
