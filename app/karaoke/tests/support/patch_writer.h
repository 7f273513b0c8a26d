// Patch files for tests, written as the maker's tool would, with ways to break them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "zov_base/bytes.h"

namespace zov::test {

struct PatchEntry {
  std::string name;
  std::optional<std::string> contents;  // nothing: the file is deleted
};

// The decompressed bytes: the magic and the entries.
std::string patch_body(const std::vector<PatchEntry>& entries);
// One gzip member.
Bytes gzip(std::string_view bytes);

}  // namespace zov::test
