// The pool on which a scan or a check reads its songs.
#pragma once

#include <algorithm>
#include <functional>

#include "zov_base/panic.h"
#include "zov_base/thread.h"
#include "zov_songdb/scan.h"

namespace zov::songdb {

// More than there are processors: they mostly wait for the disk. A system that tells no count of its
// processors gets as many as a common machine would.
constexpr std::size_t reader_threads(std::size_t processors) {
  constexpr std::size_t unknown = 8;
  constexpr std::size_t fewest = 4;
  constexpr std::size_t most = 32;
  return processors == 0 ? unknown : std::clamp(2 * processors, fewest, most);
}

inline std::size_t reader_threads() {
  return reader_threads(usable_processors());
}

// What `read` makes of each item, in the items' order. Where it panics, `instead` stands in for it. Items
// that are not const may be given up by `read`, each being read once.
template <class Items, class Read, class Instead>
auto read_all(Items&& items, ScanProgress& progress, Read read, Instead instead) {
  progress.total = items.size();
  progress.phase = ScanPhase::reading;
  std::vector<std::invoke_result_t<Read, decltype(items[0])>> outcomes(items.size());
  parallel_for(items.size(), reader_threads(), [&](std::size_t i) {
    if (!run_guarded([&] { outcomes[i] = read(items[i]); })) outcomes[i] = instead(items[i]);
    ++progress.done;
  });
  return outcomes;
}

}  // namespace zov::songdb
