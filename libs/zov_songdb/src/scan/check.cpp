/*
 * Checks the songs of each source and reports those with something missing, empty or unreadable.
 * Sources are first flattened into one list of items, which the shared reader pool then examines.
 * Each item starts from a report made without reading it; examining adds reasons, and a report
 * that gathers none is dropped.
 */
#include "zov_songdb/check.h"

#include "scan/workers.h"
#include "zov_base/file.h"
#include "zov_base/utf8.h"
#include "zov_ncnparser/ncn_index.h"
#include "zov_songdb/load.h"

namespace zov::songdb {
namespace {

namespace reason {
constexpr const char* no_midi_file = "ไม่มีไฟล์เสียงดนตรี";
constexpr const char* no_lyrics_file = "ไม่มีไฟล์เนื้อร้อง";
constexpr const char* no_cursor_file = "ไม่มีไฟล์เคอร์เซอร์ (Cursor)";
constexpr const char* empty_midi_file = "ไฟล์เสียงดนตรีว่างเปล่า";
constexpr const char* empty_lyrics_file = "เนื้อร้องว่างเปล่า";
constexpr const char* unreadable_lyrics_file = "อ่านไฟล์เนื้อร้องไม่ได้";
constexpr const char* no_music = "ไม่มีเสียงดนตรี";
constexpr const char* no_lyrics = "ไม่มีเนื้อร้อง";
constexpr const char* unreadable_song = "อ่านไฟล์เพลงไม่ได้";
}  // namespace reason

// An NCN song with whichever files it has, or a song file.
using CheckItem = std::variant<ncn::NcnEntry, ZovLocation>;

// Incomplete NCN entries are kept, unlike in a scan, since a missing file is just what is to be
// reported. A source whose NCN listing fails adds nothing.
std::vector<CheckItem> list_items(std::span<const Source> sources) {
  std::vector<CheckItem> items;
  for (const auto& source : sources) {
    if (source.kind == SourceKind::zov) {
      for (auto& file : collect_song_files(source.path)) items.emplace_back(ZovLocation{std::move(file)});
    } else if (const auto index = ncn::collect_ncn_songs(source.path)) {
      for (const auto& [key, entry] : index->entries()) items.emplace_back(entry);
    }
  }
  return items;
}

// What can be said of a song without reading it.
BrokenSong blank_report(const ZovLocation& file) {
  return {.name = utf8::lossy(path::stem(file.path)), .path = file.path, .files = {file.path}};
}

// The main path is the first file present, in the order MIDI, lyrics, cursor. With only lyrics and
// cursor, it is the lyrics file.
BrokenSong blank_report(const ncn::NcnEntry& entry) {
  BrokenSong report{.name = entry.name};
  for (const auto* file : {&entry.midi, &entry.lyrics, &entry.cursor}) {
    if (*file) report.files.push_back(**file);
  }
  if (!report.files.empty()) report.path = report.files.front();
  return report;
}

void examine(const ZovLocation& file, BrokenSong& report) {
  const auto doc = read_song_doc(file.path);
  if (!doc) return report.reasons.push_back(reason::unreadable_song);
  report.title = doc->meta.title;
  // The id stored inside the song wins over the file's name, unless it is empty.
  if (doc->meta.id && !doc->meta.id->empty()) report.name = *doc->meta.id;
  if (doc->midi.empty()) report.reasons.push_back(reason::no_music);
  if (doc->lyrics.lines.empty()) report.reasons.push_back(reason::no_lyrics);
}

// Reasons add up: a song without a cursor and with an empty MIDI file gets both.
void examine(const ncn::NcnEntry& entry, BrokenSong& report) {
  if (!entry.midi) report.reasons.push_back(reason::no_midi_file);
  if (!entry.lyrics) report.reasons.push_back(reason::no_lyrics_file);
  if (!entry.cursor) report.reasons.push_back(reason::no_cursor_file);
  // A file whose size cannot be learnt counts as size 0, and so as empty. The test for presence
  // comes first, so a missing file is not called empty as well.
  if (entry.midi && file_info(*entry.midi).value_or(FileInfo{}).size == 0) {
    report.reasons.push_back(reason::empty_midi_file);
  }
  if (!entry.lyrics) return;
  const auto lyrics = ncn::read_lyrics_file(*entry.lyrics);
  if (!lyrics) return report.reasons.push_back(reason::unreadable_lyrics_file);
  report.title = lyrics->title;
  if (lyrics->lines.empty()) report.reasons.push_back(reason::empty_lyrics_file);
}

BrokenSong report_on(const CheckItem& item) {
  return std::visit([](const auto& song) { return blank_report(song); }, item);
}

// Nothing comes back for a song without faults, which leaves an empty place in the results for
// check_sources to skip.
std::optional<BrokenSong> check_item(const CheckItem& item) {
  auto report = report_on(item);
  std::visit([&](const auto& song) { examine(song, report); }, item);
  if (report.reasons.empty()) return std::nullopt;
  return report;
}

// Stands in for a check that panicked. It starts from a fresh report, so no half-gathered reasons
// survive.
BrokenSong unreadable(const CheckItem& item) {
  auto report = report_on(item);
  report.reasons = {reason::unreadable_song};
  report.files = {report.path};
  return report;
}

}  // namespace

CheckResult check_sources(std::span<const Source> sources, ScanProgress& progress) {
  progress.reset();
  CheckResult broken;
  for (auto& report : read_all(list_items(sources), progress, check_item, unreadable)) {
    if (report) broken.push_back(std::move(*report));
  }
  return broken;
}

}  // namespace zov::songdb
