// Making and editing the catalogue.
#include "zov_songdb/song_db.h"

#include <algorithm>
#include <atomic>
#include <tuple>

#include "search/search_index.h"
#include "zov_base/numeric.h"
#include "zov_songdb/scan.h"

namespace zov::songdb {
namespace {

// Counted over all catalogues, so that one put in another's place is a change too.
std::uint64_t next_revision() {
  // Atomic, so catalogues changed on different threads can't draw the same number. The first one
  // given out is 1.
  static std::atomic<std::uint64_t> last = 0;
  return ++last;
}

std::optional<std::size_t> find_source(std::span<const Source> sources, std::string_view folder) {
  for (std::size_t i = 0; i < sources.size(); ++i) {
    if (path::equal(sources[i].path, folder)) return i;
  }
  return std::nullopt;
}

// For each source of `from`, its index in `to`.
std::vector<std::optional<std::size_t>> match_sources(std::span<const Source> from,
                                                      std::span<const Source> to) {
  std::vector<std::optional<std::size_t>> indexes;
  for (const auto& source : from) indexes.push_back(find_source(to, source.path));
  return indexes;
}

// By source, then by uid. Of the songs that agree in both, the first stays.
void put_in_catalogue_order(std::vector<Song>& songs) {
  const auto identity = [](const Song& song) { return std::tie(song.source, song.uid); };
  if (!std::ranges::is_sorted(songs, {}, identity)) std::ranges::stable_sort(songs, {}, identity);
  // `unique` compares only neighbours, so it depends on the sort above.
  songs.erase(std::ranges::unique(songs, {}, identity).begin(), songs.end());
}

}  // namespace

SongDb::SongDb() : SongDb({}, {}) {}

SongDb::SongDb(std::vector<Source> sources, std::vector<Song> songs, StatsMap stats)
    : sources_(std::move(sources)), songs_(std::move(songs)), stats_(std::move(stats)) {
  // merge_scan uses a song's source as an index without checking it, so none out of range may get
  // in.
  std::erase_if(songs_, [&](const Song& song) { return song.source >= sources_.size(); });
  songs_changed();
}

void SongDb::add_source(std::string path, SourceKind kind) {
  // A new source goes to the end, so the indexes held by songs stay valid. A folder already listed
  // keeps its kind.
  if (!find_source(sources_, path)) sources_.push_back({std::move(path), kind});
}

void SongDb::remove_source(std::size_t index) {
  if (index >= sources_.size()) return;
  sources_.erase(sources_.begin() + static_cast<std::ptrdiff_t>(index));
  // Must come before the renumbering. On removing source 1 of 0, 1 and 2, its songs go first and
  // those of 2 then become 1; the other way round, they would be erased too.
  std::erase_if(songs_, [&](const Song& song) { return song.source == index; });
  for (auto& song : songs_) {
    if (song.source > index) --song.source;
  }
  songs_changed();
}

// A scanned source has all its songs replaced, even if the scan found none in it; the others keep
// theirs. With own folders A and B and a scan of B alone, own_index is {1} and scanned_as is
// {nothing, 0}.
void SongDb::merge_scan(ScanResult scan) {
  const auto own_index = match_sources(scan.sources, sources_);
  const auto scanned_as = match_sources(sources_, scan.sources);

  auto merged = std::move(scan.songs);
  // Scanned songs whose folder is not in the catalogue are dropped here, which makes the
  // dereference below valid.
  std::erase_if(merged,
                [&](const Song& song) { return song.source >= own_index.size() || !own_index[song.source]; });
  for (auto& song : merged) song.source = *own_index[song.source];
  for (auto& song : songs_) {
    if (!scanned_as[song.source]) merged.push_back(std::move(song));
  }
  put_in_catalogue_order(merged);
  songs_ = std::move(merged);
  songs_changed();
}

void SongDb::remove_songs(const PathSet& main_paths) {
  std::erase_if(songs_, [&](const Song& song) { return main_paths.contains(main_path(song.location)); });
  songs_changed();
}

void SongDb::record_play(std::string_view uid, std::uint64_t unix_time) {
  auto& entry = stats_[std::string(uid)];
  // The sum is taken in 64 bits, so it can't wrap at the 32-bit limit before it is narrowed.
  entry = {.plays = saturate<std::uint32_t>(entry.plays + std::uint64_t{1}), .last_played = unix_time};
  // The songs are the same, so the index and the revision stay as they are.
  order_by_last_play();
}

// Has to follow every change to songs_, since the index stores positions in it. The index comes
// before the ordering, which starts from its uid order.
void SongDb::songs_changed() {
  revision_ = next_revision();
  index_ = std::make_shared<const SearchIndex>(songs_);
  order_by_last_play();
}

}  // namespace zov::songdb
