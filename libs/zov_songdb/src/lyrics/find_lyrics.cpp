/*
 * Finds songs by their lyrics, first those that contain the query and then those that nearly do.
 * The query is folded the same way as the indexed texts, so the two can be compared directly.
 * Trigram signatures rule out most of the work, and the text itself has the last word. Near misses
 * follow the exact hits and never repeat one.
 */
#include "lyrics/find_lyrics.h"

#include <algorithm>

#include "search/folding.h"
#include "search/fuzzy.h"
#include "search/ranked_hits.h"

namespace zov::songdb {
namespace {

// Near misses are looked for only when the query is long enough to mean something and found little.
constexpr std::size_t shortest_near_query = 5;
constexpr std::size_t enough_hits = 30;
constexpr std::size_t most_candidates = 400;
// One changed character spoils at most the three trigrams that cover it.
constexpr std::size_t trigrams_lost_per_edit = 3;

// Nine characters may hold one error, twelve two, and sixteen or more three.
constexpr std::size_t allowed_errors(std::size_t length) {
  return length < 10 ? 1 : length < 16 ? 2 : 3;
}

// Pieces of text that a song must all have.
class Wanted {
 public:
  explicit Wanted(std::vector<std::string> pieces) : pieces_(std::move(pieces)) {
    for (const auto& piece : pieces_) std::ranges::copy(trigrams_of(piece), std::back_inserter(trigrams_));
  }

  bool is_in(const LyricIndex& index, std::size_t position) const {
    // The signature can only prove absence, since different trigrams may share a bit, so the text
    // is still searched. Pieces under three characters have no trigrams and rest on the text
    // alone.
    return index.lacking(position, trigrams_, 0) == 0 && packed::contains_all(index.text(position), pieces_);
  }

 private:
  std::vector<std::string> pieces_;
  Trigrams trigrams_;
};

// The songs with the whole key, then those that have its words apart.
SearchHits exact_hits(const LyricIndex& index, const SearchHits& order, const std::string& key,
                      const std::vector<std::string>& words) {
  const Wanted whole({key});
  const Wanted apart(words);
  RankedHits hits;
  for (const auto position : order) {
    // The whole key contains each of its words, so a song that lacks one cannot have the key
    // either.
    if (words.size() > 1 && !apart.is_in(index, position)) continue;
    if (whole.is_in(index, position)) {
      hits.add(0, position);
    } else if (words.size() > 1) {
      hits.add(1, position);
    }
  }
  return hits.best_first();
}

// The songs, other than those `found`, that have the most of the trigrams.
SearchHits trigram_candidates(const LyricIndex& index, const SearchHits& order, const SearchHits& found,
                              const Trigrams& trigrams, std::size_t errors) {
  // At least one trigram must be shared. Five characters have three trigrams and one allowed
  // error, so min(3, 2) lets two be lacking. The caller's minimum length keeps the size above
  // zero, without which the subtraction would wrap.
  const auto may_lack = std::min(trigrams_lost_per_edit * errors, trigrams.size() - 1);
  RankedHits ranked;
  for (const auto position : order) {
    const auto lacking = index.lacking(position, trigrams, may_lack);
    if (lacking <= may_lack && std::ranges::find(found, position) == found.end())
      ranked.add(lacking, position);
  }
  auto candidates = ranked.best_first();
  // Cut only after ranking, so that the dearer distance check is spent on the closest candidates.
  candidates.resize(std::min(candidates.size(), most_candidates));
  return candidates;
}

SearchHits near_misses(const LyricIndex& index, const SearchHits& order, const SearchHits& found,
                       std::string_view key) {
  const auto codes = packed::unpack(key);
  if (codes.size() < shortest_near_query || found.size() >= enough_hits) return {};
  const auto errors = allowed_errors(codes.size());
  const fuzzy::Pattern pattern(codes);
  RankedHits hits;
  for (const auto position : trigram_candidates(index, order, found, trigrams_of(key), errors)) {
    const auto distance = pattern.distance_in(index.text(position));
    if (distance <= errors) hits.add(distance, position);
  }
  return hits.best_first();
}

}  // namespace

SearchHits find_lyrics(const LyricIndex& index, const SearchHits& order, std::string_view query) {
  const auto key = packed_lyric_key(query);
  if (key.empty()) return {};
  auto hits = exact_hits(index, order, key, folded_words(query, packed_lyric_key));
  const auto misses = near_misses(index, order, hits, key);
  hits.insert(hits.end(), misses.begin(), misses.end());
  return hits;
}

}  // namespace zov::songdb
