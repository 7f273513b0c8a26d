#include "zov_songdb/scan.h"

#include "scan/duplicates.h"
#include "scan/workers.h"
#include "zov_base/file.h"
#include "zov_base/folder.h"
#include "zov_base/unicode.h"
#include "zov_base/utf8.h"
#include "zov_ncnparser/ncn_index.h"
#include "zov_songdb/load.h"
#include "zov_songdb/song_kind.h"

namespace zov::songdb {
namespace {

using Kind = SongDbError::Kind;

// A song as its folder shows it, before any of its files has been read.
struct ScanItem {
  std::string name;
  std::size_t source = 0;
  Location location;
};

std::vector<std::pair<std::string, Location>> song_files_of(std::vector<std::string> files) {
  std::vector<std::pair<std::string, Location>> songs;
  songs.reserve(files.size());
  for (auto& file : files) {
    auto name = utf8::lossy(path::stem(file));
    songs.emplace_back(std::move(name), ZovLocation{std::move(file)});
  }
  return songs;
}

DbResult<std::vector<std::pair<std::string, Location>>> list_song_files(std::string_view folder) {
  if (!is_folder(folder)) return fail_on(folder, Kind::io, "folder not found");
  auto files = collect_song_files(folder);
  if (files.empty()) {
    // A folder that may not be read must not pass for an empty one.
    if (const auto listed = list_folder(folder); !listed)
      return fail_on(folder, Kind::io, listed.error().message);
  }
  return song_files_of(std::move(files));
}

std::vector<std::pair<std::string, Location>> complete_songs(ncn::NcnIndex index) {
  std::vector<std::pair<std::string, Location>> songs;
  for (auto& [key, entry] : std::move(index).take_entries()) {
    if (!entry.is_complete()) continue;
    songs.emplace_back(std::move(entry.name), NcnLocation{std::move(*entry.midi), std::move(*entry.lyrics),
                                                          std::move(*entry.cursor)});
  }
  return songs;
}

DbResult<std::vector<std::pair<std::string, Location>>> list_ncn_songs(std::string_view folder) {
  auto index = ncn::collect_ncn_songs(folder);
  if (!index) return fail_with(SongDbError{index.error(), Kind::message});
  return complete_songs(std::move(*index));
}

// The one file of a song that a scan reads.
const std::string& details_path(const Location& location) {
  const auto* ncn = std::get_if<NcnLocation>(&location);
  return ncn ? ncn->lyrics : main_path(location);
}

Result<song::Meta> read_details(const Location& location) {
  if (std::holds_alternative<ZovLocation>(location)) return read_song_details(details_path(location));
  auto heading = ZOV_TRY(ncn::read_lyrics_heading(details_path(location)));
  return song::Meta{
      .title = std::move(heading.title), .artist = std::move(heading.artist), .key = std::move(heading.key)};
}

// Takes the item's location, unless its file cannot be read.
DbResult<Song> read_song_file(ScanItem& item) {
  auto details = read_details(item.location);
  if (!details) return fail_on(details_path(item.location), Kind::message, details.error().message);
  const auto& id = details->id && !details->id->empty() ? *details->id : item.name;
  return Song{.uid = to_upper(id),
              .id = id,
              .title = std::move(details->title),
              .artist = std::move(details->artist),
              .key = std::move(details->key),
              .source = item.source,
              .location = std::move(item.location)};
}

DbResult<Song> unreadable(const ScanItem& item) {
  return fail_on(details_path(item.location), Kind::message, "unreadable file");
}

}  // namespace

ScanResult scan_sources(std::span<const Source> sources, ScanProgress& progress, ScanOptions options) {
  progress.reset();
  ScanResult result{.sources = {sources.begin(), sources.end()}};
  std::vector<ScanItem> items;
  for (std::size_t i = 0; i < sources.size(); ++i) {
    const auto& [folder, kind] = sources[i];
    using Listed = DbResult<std::vector<std::pair<std::string, Location>>>;
    const auto walked = std::ranges::find_if(
        options.walked, [&](const WalkedFolder& w) { return w.kind == kind && w.path == folder; });
    // A walk is taken once: a folder that two sources name is listed again for the second.
    auto listed = walked != options.walked.end() ? Listed(std::move(walked->songs))
                  : kind == SourceKind::ncn      ? list_ncn_songs(folder)
                                                 : list_song_files(folder);
    if (walked != options.walked.end()) options.walked.erase(walked);
    if (!listed) {
      result.errors.push_back(listed.error().message);
      continue;
    }
    for (auto& [name, location] : *listed) items.push_back({std::move(name), i, std::move(location)});
  }

  result.songs.reserve(items.size());
  for (auto& song : read_all(items, progress, read_song_file, unreadable)) {
    if (!song) {
      result.errors.push_back(std::move(song.error().message));
    } else if (!options.ignored.contains(main_path(song->location))) {
      result.songs.push_back(std::move(*song));
    }
  }

  if (options.dedupe) {
    progress.phase = ScanPhase::finding_duplicates;
    result.duplicates = remove_duplicates(result.songs);
  }
  return result;
}

std::optional<SourceKind> is_song_folder(std::string_view folder) {
  const auto walked = walk_song_folder(folder);
  return walked ? std::optional(walked->kind) : std::nullopt;
}

std::optional<WalkedFolder> walk_song_folder(std::string_view folder) {
  auto index = ncn::collect_ncn_songs(folder);
  const bool has_ncn_files = index.has_value();
  auto ncn = index ? complete_songs(std::move(*index)) : std::vector<std::pair<std::string, Location>>{};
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
