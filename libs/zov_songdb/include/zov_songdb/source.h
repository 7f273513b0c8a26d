// A library folder, and the sets of paths by which songs are hidden or removed.
#pragma once

#include <set>
#include <string>

#include "zov_base/path.h"

namespace zov::songdb {

enum class SourceKind {
  ncn,  // MIDI, lyrics and cursor files, matched by name anywhere below the folder
  zov,  // our own song files
};

struct Source {
  std::string path;
  SourceKind kind = SourceKind::ncn;

  bool operator==(const Source&) const = default;
};

// Two spellings of one path are one member.
using PathSet = std::set<std::string, path::KeyOrder>;

}  // namespace zov::songdb
