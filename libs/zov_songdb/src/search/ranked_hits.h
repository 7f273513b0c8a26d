// Collects hits under small whole ranks and hands them out best first, without a sort.
#pragma once

#include "zov_songdb/song_db.h"

namespace zov::songdb {

class RankedHits {
 public:
  // Rank 0 is the best. Hits of one rank keep the order in which they came.
  void add(std::size_t rank, std::size_t position) {
    if (rank >= ranks_.size()) ranks_.resize(rank + 1);
    ranks_[rank].push_back(position);
  }

  SearchHits best_first() const {
    SearchHits hits;
    for (const auto& rank : ranks_) hits.insert(hits.end(), rank.begin(), rank.end());
    return hits;
  }

 private:
  std::vector<SearchHits> ranks_;
};

}  // namespace zov::songdb
