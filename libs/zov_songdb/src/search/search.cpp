// The catalogue's side of the song search: its stages, and the order of the whole list.
#include <algorithm>

#include "search/search_index.h"
#include "zov_base/unicode.h"
#include "zov_base/utf8.h"
#include "zov_songdb/search_text.h"
#include "zov_songdb/song_db.h"

namespace zov::songdb {
namespace {

// One character says too little to guess at what else was meant.
constexpr std::size_t shortest_guessed_query = 2;

}  // namespace

SearchHits SongDb::search(std::string_view query) const {
  const auto typed = trim(query);
  auto hits = search_exact(typed);
  if (!hits.empty() || utf8::count(typed) < shortest_guessed_query) return hits;

  const auto retyped = keyboard_swap(typed);
  const bool retyping_helps = retyped != typed;
  if (retyping_helps) hits = search_exact(retyped);
  if (hits.empty()) hits = search_fuzzy(typed);
  if (hits.empty() && retyping_helps) hits = search_fuzzy(retyped);
  return hits;
}

SearchHits SongDb::search_exact(std::string_view query) const {
  return is_blank(query) ? recent_first_ : index_->find_exact(trim(query));
}

SearchHits SongDb::search_fuzzy(std::string_view query) const {
  return index_->find_fuzzy(query);
}

const Song* SongDb::song_by_uid(std::string_view code) const {
  const auto uid = to_upper(code);
  const auto uid_at = [&](std::size_t position) -> const auto& { return songs_[position].uid; };
  const auto found = std::ranges::equal_range(index_->by_uid(), uid, {}, uid_at);
  return found.empty() ? nullptr : &songs_[found.front()];
}

void SongDb::order_by_last_play() {
  // The statistics are in uid order too, so one walk pairs them with the songs.
  std::vector<std::uint64_t> last_played(songs_.size());
  auto entry = stats_.begin();
  for (const auto position : index_->by_uid()) {
    const auto& uid = songs_[position].uid;
    while (entry != stats_.end() && entry->first < uid) ++entry;
    if (entry != stats_.end() && entry->first == uid) last_played[position] = entry->second.last_played;
  }

  const auto last_play = [&](std::size_t position) { return last_played[position]; };
  recent_first_ = index_->by_uid();
  const auto unplayed = std::ranges::stable_partition(recent_first_, last_play);
  std::ranges::stable_sort(recent_first_.begin(), unplayed.begin(), std::greater{}, last_play);
}

}  // namespace zov::songdb
