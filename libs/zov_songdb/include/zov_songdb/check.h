// Re-reads every song in the library folders to find the damaged ones. Slow: call it from a worker thread.
#pragma once

#include "zov_songdb/scan.h"

namespace zov::songdb {

struct BrokenSong {
  std::string name;
  std::string title;                 // empty when it could not be read
  std::vector<std::string> reasons;  // in Thai, shown as they are
  std::string path;                  // the main path, or that of whichever file there is
  std::vector<std::string> files;

  bool operator==(const BrokenSong&) const = default;
};

using CheckResult = std::vector<BrokenSong>;

CheckResult check_sources(std::span<const Source> sources, ScanProgress& progress);

}  // namespace zov::songdb
