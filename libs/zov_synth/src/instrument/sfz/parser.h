// From SFZ text, with its comments, defines and includes, to one flat set of opcodes per region.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "zov_base/result.h"

namespace zov::synth::sfz {

using Opcodes = std::map<std::string, std::string, std::less<>>;

struct Document {
  std::vector<Opcodes> regions;  // each with what it inherits from its group, master and global
  Opcodes control;               // holds for all regions, wherever it was written
  std::vector<std::string> warnings;
};

Result<Document> parse_file(std::string_view path);

// A path as an SFZ file writes it, with either slash. It always counts from `folder`.
std::string resolve_path(std::string_view folder, std::string_view written);

}  // namespace zov::synth::sfz
