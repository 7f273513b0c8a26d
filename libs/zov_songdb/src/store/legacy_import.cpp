// Reads the two JSON files in which early versions kept the library. They are never written.
#include "zov_base/file.h"
#include "zov_base/utf8.h"
#include "zov_json/record.h"
#include "zov_songdb/song_db.h"
#include "zov_songdb/song_json.h"

namespace zov::songdb {
namespace {

struct LibraryFile {
  std::vector<Source> sources;
  std::vector<Song> songs;
};

}  // namespace

// The JSON spells the first kind "Ncn", whereas the catalogue file's `ncn_word` is "ncn"; a JSON
// library with "ncn" is refused.
constexpr std::string_view source_kind_names[] = {"Ncn", "zov"};

static json::Form<SourceKind> json_form(json::Of<SourceKind>) {
  return json::enumeration<SourceKind, source_kind_names>();
}

// The order counts as well as the names: a source may also be written as an array, so ["/b","zov"]
// is read as path, then kind.
constexpr json::Field<Source> source_fields[] = {
    json::field<&Source::path>("path", json::required | json::path),
    json::field<&Source::kind>("kind", json::required),
};

static json::Form<Source> json_form(json::Of<Source>) {
  return json::record<"Source", source_fields, json::Surplus::wrong_length>();
}

constexpr json::Field<Stats> stats_fields[] = {
    json::field<&Stats::plays>("plays"),
    json::field<&Stats::last_played>("last_played"),
};

static json::Form<Stats> json_form(json::Of<Stats>) {
  return json::record<"Stats", stats_fields, json::Surplus::wrong_length>();
}

namespace {

constexpr json::Field<LibraryFile> library_fields[] = {
    json::field<&LibraryFile::sources>("sources"),
    json::field<&LibraryFile::songs>("songs"),
};

json::Form<LibraryFile> json_form(json::Of<LibraryFile>) {
  // The name given here, not the C++ type's, is what error messages show, as in "expected struct
  // SongDb".
  return json::record<"SongDb", library_fields, json::Surplus::wrong_length>();
}

// Nothing when the file is not there.
template <class T>
DbResult<std::optional<T>> read_json_file(std::string_view path) {
  const auto text = read_text_file(path);
  // This check must precede the general one, which would turn a missing file into an io error.
  if (!text && is_not_found(text.error())) return std::nullopt;
  if (!text) return fail_on(path, SongDbError::Kind::io, text.error().message);
  auto value = json::read<T>(*text);
  if (!value) return fail_on(path, SongDbError::Kind::json, value.error().message);
  return std::move(*value);
}

std::string stats_path_beside(std::string_view library_path) {
  // "/x/old.json" gives "/x/old.stats.json"; a path with an empty stem gives "songs.stats.json" in
  // its folder.
  const auto stem = utf8::lossy(path::stem(library_path));
  return path::join(path::parent(library_path), (stem.empty() ? "songs" : stem) + ".stats.json");
}

}  // namespace

DbResult<std::optional<SongDb>> SongDb::import_json(std::string_view path) {
  auto library = ZOV_TRY(read_json_file<LibraryFile>(path));
  // Without a library the statistics are not looked at, so a statistics file on its own imports
  // nothing. A library without statistics is fine and starts with an empty map.
  if (!library) return std::nullopt;
  auto stats = ZOV_TRY(read_json_file<StatsMap>(stats_path_beside(path)));
  return SongDb(std::move(library->sources), std::move(library->songs),
                std::move(stats).value_or(StatsMap{}));
}

}  // namespace zov::songdb
