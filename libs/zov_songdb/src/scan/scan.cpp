/*
 * Lists the songs of every source, reads the details of each from one file, and returns the
 * catalogue along with the errors met. Listing gives songs only a location and a provisional id;
 * the rest is filled in later, in parallel. Failed and ignored songs are then dropped, and
 * duplicates are sought last, since they are compared by the details just read. A failed folder or
 * song adds an error and does not stop the others.
 */
#include "zov_songdb/scan.h"

#include <algorithm>
#include <iterator>

#include "scan/duplicates.h"
#include "scan/workers.h"
#include "zov_base/file.h"
#include "zov_base/folder.h"
#include "zov_base/path.h"
#include "zov_base/unicode.h"
#include "zov_base/utf8.h"
#include "zov_ncnparser/ncn_index.h"
#include "zov_songdb/load.h"
#include "zov_songdb/song_kind.h"

namespace zov::songdb {
namespace {

using Kind = SongDbError::Kind;

using Listed = std::vector<Song>;

Listed song_files_of(std::vector<std::string> files) {
  Listed songs;
  songs.reserve(files.size());
  for (auto& file : files) {
    // The name is taken before the path is moved away on the next line.
    auto name = utf8::lossy(path::stem(file));
    songs.push_back({.id = std::move(name), .location = ZovLocation{std::move(file)}});
  }
  return songs;
}

DbResult<Listed> list_song_files(std::string_view folder) {
  if (!is_folder(folder)) return fail_on(folder, Kind::io, "folder not found");
  auto files = collect_song_files(folder);
  if (files.empty()) {
    // A folder that may not be read must not pass for an empty one.
    if (const auto listed = list_folder(folder); !listed)
      return fail_on(folder, Kind::io, listed.error().message);
  }
  return song_files_of(std::move(files));
}

Listed complete_songs(ncn::NcnIndex index) {
  auto entries = std::move(index).take_entries();
  Listed songs;
  songs.reserve(entries.size());
  for (auto& [key, entry] : entries) {
    // The dereferences below need all three files to be there.
    if (!entry.is_complete()) continue;
    songs.push_back({.id = std::move(entry.name),
                     .location = NcnLocation{std::move(*entry.midi), std::move(*entry.lyrics),
                                             std::move(*entry.cursor)}});
  }
  return songs;
}

DbResult<Listed> list_ncn_songs(std::string_view folder) {
  auto index = ncn::collect_ncn_songs(folder);
  if (!index) return fail_with(SongDbError{index.error(), Kind::message});
  return complete_songs(std::move(*index));
}

// The one file of a song that a scan reads.
const std::string& details_path(const Location& location) {
  // Of an NCN song's three files only the lyrics are read, because their heading holds the title,
  // artist and key.
  const auto* ncn = std::get_if<NcnLocation>(&location);
  return ncn ? ncn->lyrics : main_path(location);
}

// NCN details carry no id, so such a song keeps the name it was listed under.
Result<song::Meta> read_details(const Location& location) {
  if (std::holds_alternative<ZovLocation>(location)) return read_song_details(details_path(location));
  auto heading = ZOV_TRY(ncn::read_lyrics_heading(details_path(location)));
  return song::Meta{
      .title = std::move(heading.title), .artist = std::move(heading.artist), .key = std::move(heading.key)};
}

// Fills in the song from its file. Until then its id is the name that its folder shows.
DbResult<> read_song_file(Song& song) {
  // Nothing in the song changes until the read has succeeded, so a failed one stays as it was
  // listed.
  auto details = read_details(song.location);
  if (!details) return fail_on(details_path(song.location), Kind::message, details.error().message);
  if (details->id && !details->id->empty()) song.id = std::move(*details->id);
  // Must follow the id, which the file may just have replaced: "ab12" gives "AB12".
  song.uid = to_upper(song.id);
  song.title = std::move(details->title);
  song.artist = std::move(details->artist);
  song.key = std::move(details->key);
  return {};
}

DbResult<> unreadable(const Song& song) {
  return fail_on(details_path(song.location), Kind::message, "unreadable file");
}

}  // namespace

ScanResult scan_sources(std::span<const Source> sources, ScanProgress& progress, ScanOptions options) {
  progress.reset();
  ScanResult result{.sources = {sources.begin(), sources.end()}};
  std::vector<DbResult<Listed>> listings;
  std::size_t listed_songs = 0;
  for (const auto& [folder, kind] : sources) {
    const auto walked = std::ranges::find_if(
        options.walked, [&](const WalkedFolder& w) { return w.kind == kind && path::equal(w.path, folder); });
    // A walk is taken once: a folder that two sources name is listed again for the second.
    auto& listed = listings.emplace_back(walked != options.walked.end() ? std::move(walked->songs)
                                         : kind == SourceKind::ncn      ? list_ncn_songs(folder)
                                                                        : list_song_files(folder));
    // Erased only now, after its songs have been moved out through the same iterator.
    if (walked != options.walked.end()) options.walked.erase(walked);
    if (listed) listed_songs += listed->size();
  }

  // The songs are read in place, where they were listed when one folder holds them all.
  auto& songs = result.songs;
  for (std::size_t i = 0; i < listings.size(); ++i) {
    if (!listings[i]) {
      result.errors.push_back(std::move(listings[i].error().message));
      continue;
    }
    // Failed folders keep their place in the sources, so this number fits that list whatever was
    // skipped.
    for (auto& song : *listings[i]) song.source = i;
    if (songs.empty()) {
      songs = std::move(*listings[i]);
      // Room for all the folders' songs at once, so that later appends do not move the list again.
      songs.reserve(listed_songs);
    } else {
      std::ranges::move(*listings[i], std::back_inserter(songs));
    }
    *listings[i] = {};
  }
  // The outcomes stand in the songs' order, and the loop below pairs them by position. Songs must
  // not be moved or removed before it.
  auto outcomes = read_all(songs, progress, read_song_file, unreadable);
  std::size_t kept = 0;
  for (std::size_t i = 0; i < songs.size(); ++i) {
    if (!outcomes[i]) {
      result.errors.push_back(std::move(outcomes[i].error().message));
    } else if (!options.ignored.contains(main_path(songs[i].location))) {
      // Kept songs close the gaps in order. If 1 and 3 of five are dropped, 2 moves to 1 and 4 to
      // 2, and three are kept. Writing never gets ahead of reading, and the test avoids moving a
      // song onto itself.
      if (kept != i) songs[kept] = std::move(songs[i]);
      ++kept;
    }
  }
  songs.erase(songs.begin() + static_cast<std::ptrdiff_t>(kept), songs.end());

  if (options.dedupe) {
    progress.phase = ScanPhase::finding_duplicates;
    result.duplicates = remove_duplicates(result.songs);
  }
  return result;
}

// Walks the folder in full, so a caller that also wants the songs should call walk_song_folder and
// hand its result to the scan.
std::optional<SourceKind> is_song_folder(std::string_view folder) {
  const auto walked = walk_song_folder(folder);
  return walked ? std::optional(walked->kind) : std::nullopt;
}

// Complete NCN songs win over song files, and song files over an NCN index without a complete
// song. That last case still makes an NCN folder, but an empty one. The songs found are only
// listed, not read.
std::optional<WalkedFolder> walk_song_folder(std::string_view folder) {
  auto index = ncn::collect_ncn_songs(folder);
  const bool has_ncn_files = index.has_value();
  auto ncn = index ? complete_songs(std::move(*index)) : Listed{};
  if (!ncn.empty()) return WalkedFolder{std::string(folder), SourceKind::ncn, std::move(ncn)};
  if (auto files = collect_song_files(folder); !files.empty()) {
    return WalkedFolder{std::string(folder), SourceKind::zov, song_files_of(std::move(files))};
  }
  if (has_ncn_files) return WalkedFolder{std::string(folder), SourceKind::ncn, {}};
  return std::nullopt;
}

std::vector<std::string> collect_song_files(std::string_view folder) {
  auto files = walk_files(folder);
  std::erase_if(files, [](const std::string& file) { return !song_kind(file); });
  return files;
}

}  // namespace zov::songdb
