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

DbResult<> list_song_files(std::string_view folder, std::size_t source, std::vector<ScanItem>& items) {
  if (!is_folder(folder)) return fail_on(folder, Kind::io, "folder not found");
  auto files = collect_song_files(folder);
  if (files.empty()) {
    // A folder that may not be read must not pass for an empty one.
    if (const auto listed = list_folder(folder); !listed)
      return fail_on(folder, Kind::io, listed.error().message);
  }
  for (auto& file : files)
    items.push_back({utf8::lossy(path::stem(file)), source, ZovLocation{std::move(file)}});
  return {};
}

DbResult<> list_ncn_songs(std::string_view folder, std::size_t source, std::vector<ScanItem>& items) {
  auto index = ncn::collect_ncn_songs(folder);
  if (!index) return fail_with(SongDbError{index.error(), Kind::message});
  for (const auto& [key, entry] : index->entries()) {
    if (entry.is_complete())
      items.push_back({entry.name, source, NcnLocation{*entry.midi, *entry.lyrics, *entry.cursor}});
  }
  return {};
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

DbResult<Song> read_song_file(const ScanItem& item) {
  auto details = read_details(item.location);
  if (!details) return fail_on(details_path(item.location), Kind::message, details.error().message);
  const auto& id = details->id && !details->id->empty() ? *details->id : item.name;
  return Song{.uid = to_upper(id),
              .id = id,
              .title = std::move(details->title),
              .artist = std::move(details->artist),
              .key = std::move(details->key),
              .source = item.source,
              .location = item.location};
}

DbResult<Song> unreadable(const ScanItem& item) {
  return fail_on(details_path(item.location), Kind::message, "unreadable file");
}

}  // namespace

ScanResult scan_sources(std::span<const Source> sources, ScanProgress& progress, const ScanOptions& options) {
  progress.reset();
  ScanResult result{.sources = {sources.begin(), sources.end()}};
  std::vector<ScanItem> items;
  for (std::size_t i = 0; i < sources.size(); ++i) {
    const auto list = sources[i].kind == SourceKind::ncn ? list_ncn_songs : list_song_files;
    if (const auto listed = list(sources[i].path, i, items); !listed)
      result.errors.push_back(listed.error().message);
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
  const auto index = ncn::collect_ncn_songs(folder);
  const auto is_complete = [](const auto& named) { return named.second.is_complete(); };
  if (index && std::ranges::any_of(index->entries(), is_complete)) return SourceKind::ncn;
  if (!collect_song_files(folder).empty()) return SourceKind::zov;
  if (index) return SourceKind::ncn;
  return std::nullopt;
}

std::vector<std::string> collect_song_files(std::string_view folder) {
  auto files = walk_files(folder);
  std::erase_if(files, [](const std::string& file) { return !song_kind(file); });
  return files;
}

}  // namespace zov::songdb
