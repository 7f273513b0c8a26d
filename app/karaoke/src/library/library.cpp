#include "library/library.h"

#include <algorithm>

#include "app/jobs.h"
#include "zov_base/file.h"
#include "zov_base/panic.h"
#include "zov_i18n/tr.h"

namespace zov::player {
namespace {

constexpr std::string_view catalogue_name = "songs.dat";
constexpr std::string_view legacy_name = "songs.json";
// A write that has not answered by then may never answer, as when its worker was lost: the player must
// still close. It is longer than a write that waits out another program's lock on the file.
constexpr std::chrono::seconds longest_write_wait{30};

auto fail_in_words(std::string_view thai) {
  return fail(std::string(tr(thai)));
}

auto already_scanning() {
  return fail_in_words("กำลังสแกนอยู่ รอให้เสร็จก่อน");
}

// A write's outcome, for the App, which only shows the message.
Result<> as_plain(songdb::DbResult<> written) {
  ZOV_TRY(std::move(written));
  return {};
}

// A panic inside the job becomes the failure that the text names.
template <class Job>
auto guarded(std::string_view thai, Job job) {
  return [thai, job = std::move(job)] {
    std::optional<decltype(job())> result;
    if (!run_guarded([&] { result = job(); })) result = fail_in_words(thai);
    return std::move(*result);
  };
}

}  // namespace

void Library::read_ahead(const std::string& data_folder) {
  const auto file = path::join(data_folder, catalogue_name);
  if (exists(file)) reading_ = start_job("catalogue", [file] { return songdb::SongDb::open(file); });
}

bool Library::has_read() {
  if (!reading_) return true;
  auto read = reading_.try_recv();
  if (!read && read.error() == RecvError::empty) return false;
  if (read) read_ = std::move(*read);
  reading_ = {};
  return true;
}

Result<> Library::open(const std::optional<std::string>& data_folder) {
  auto loaded = data_folder ? load(*data_folder) : Result<>();
  search();
  return loaded;
}

Result<> Library::load(const std::string& data_folder) {
  path_ = path::join(data_folder, catalogue_name);
  if (!exists(*path_)) {
    auto imported = ZOV_TRY(songdb::SongDb::import_json(path::join(data_folder, legacy_name)));
    dirty_ = imported.has_value();
    if (imported) db_ = std::move(*imported);
    return {};
  }
  auto read = std::exchange(read_, std::nullopt);
  if (!read) read = std::exchange(reading_, {}).recv();
  auto opened = read ? std::move(*read) : songdb::SongDb::open(*path_);
  if (!opened) {
    // A file that only cannot be written to now, as on a full disk, is no damaged one to be moved aside.
    using Kind = songdb::SongDbError::Kind;
    const bool sound = opened.error().kind == Kind::locked || opened.error().kind == Kind::unwritable;
    const auto aside = *path_ + ".bak";
    if (sound || !set_aside(*path_, aside, Aside::move)) {
      path_.reset();
      return fail(opened.error().message);
    }
    // A new catalogue takes the damaged one's place at once, so that the next start finds one.
    dirty_ = true;
    auto kept = songdb::read_sources_only(aside).value_or(std::vector<songdb::Source>());
    auto& folders = folders_to_add_again.emplace();
    for (auto& source : kept) folders.push_back(std::move(source.path));
    return fail(opened.error().message);
  }
  db_ = std::move(*opened);
  return {};
}

Library::~Library() {
  if (writing_) {
    // Unanswered, it is owed as a failed one is. A worker still inside its write holds the file's lock,
    // which the save below waits for.
    const auto written = writing_.recv_for(longest_write_wait);
    if (!written || !*written) owe(writing_what_);
  }
  if (!path_) return;
  // Nobody is left to tell of a failure.
  if (dirty_) {
    db_.save(*path_);
  } else if (counts_owed_) {
    db_.save_stats(*path_);
  }
}

void Library::flush() {
  write_owed();
}

void Library::record_play(std::string_view uid, std::int64_t unix_time) {
  db_.record_play(uid, std::max<std::int64_t>(unix_time, 0));
  counts_owed_ = true;
  write_owed();
}

void Library::write_owed() {
  if (!path_ || writing_) return;
  using What = WriteOutcome::What;
  // A whole save writes the counts as well.
  if (dirty_) {
    writing_what_ = What::catalogue;
    writing_ = start_job("catalogue", [path = *path_, db = db_] { return as_plain(db.save(path)); });
  } else if (counts_owed_) {
    writing_what_ = What::play_counts;
    writing_ = start_job("catalogue", [path = *path_, stats = db_.stats()] {
      return as_plain(songdb::save_stats(path, stats));
    });
  } else {
    return;
  }
  dirty_ = counts_owed_ = false;
}

void Library::owe(WriteOutcome::What what) {
  (what == WriteOutcome::What::catalogue ? dirty_ : counts_owed_) = true;
}

std::optional<WriteOutcome> Library::poll_write() {
  const auto what = writing_what_;
  auto written = take_result(writing_, [] { return fail_in_words("การบันทึกหยุดกะทันหัน"); });
  if (!written) return std::nullopt;
  if (*written) {
    write_owed();  // what came in while this one was under way
  } else {
    owe(what);  // tried again at the next play or flush, not in every frame
  }
  return WriteOutcome{.what = what, .result = std::move(*written)};
}

void Library::remove_source(std::size_t index) {
  if (index >= db_.sources().size()) return;
  db_.remove_source(index);
  dirty_ = true;
  search();
}

void Library::search() {
  hits = in_lyrics ? lyric_search_.search(db_, query) : db_.search(query);
}

const songdb::Song* Library::hit(std::size_t row) const {
  return row < hits.size() && hits[row] < db_.songs().size() ? &db_.songs()[hits[row]] : nullptr;
}

Result<Library::ScanOutcome> Library::scan(std::vector<songdb::Source> sources,
                                           const std::optional<std::string>& folder,
                                           songdb::ScanProgress& progress,
                                           const songdb::ScanOptions& options) {
  std::optional<songdb::Source> added;
  auto scan_options = options;
  if (folder) {
    auto walked = songdb::walk_song_folder(*folder);
    if (!walked) return fail(trf("ไม่ใช่โฟลเดอร์เพลง NCN หรือ .zov: {}", *folder));
    added = {.path = *folder, .kind = walked->kind};
    const auto is_it = [&](const songdb::Source& source) { return path::equal(source.path, *folder); };
    if (std::ranges::none_of(sources, is_it)) sources.push_back(*added);
    scan_options.walked.push_back(std::move(*walked));
  }
  return ScanOutcome{.result = songdb::scan_sources(sources, progress, std::move(scan_options)),
                     .added = std::move(added)};
}

Result<> Library::start_scan(std::optional<std::string> folder, bool dedupe) {
  if (is_scanning()) return already_scanning();
  progress_->reset();
  last_dedupe_ = dedupe;
  auto job = [sources = db_.sources(), folder = std::move(folder), progress = progress_,
              options = songdb::ScanOptions{.dedupe = dedupe, .ignored = ignored}] {
    return scan(sources, folder, *progress, options);
  };
  scan_ = start_job("scan", guarded("การสแกนผิดพลาด", std::move(job)));
  return {};
}

Result<> Library::start_check() {
  if (is_scanning() || is_checking()) return already_scanning();
  progress_->reset();
  pending_check.reset();
  confirm_delete = false;
  // Every damaged song is offered, those taken out of the program before with their files kept as well, so
  // that their files can still be deleted from here.
  auto job = [sources = db_.sources(), progress = progress_]() -> Result<songdb::CheckResult> {
    return songdb::check_sources(sources, *progress);
  };
  check_ = start_job("check", guarded("การตรวจผิดพลาด", std::move(job)));
  return {};
}

std::optional<ScanReport> Library::poll() {
  if (lyric_search_.poll(db_)) search();

  auto outcome = take_result(scan_, [] { return fail_in_words("การสแกนหยุดกะทันหัน"); });
  if (!outcome) return std::nullopt;
  auto report = *outcome ? merge(std::move(**outcome)) : ScanReport{.messages = {outcome->error().message}};
  report.songs = db_.songs().size();
  search();
  return report;
}

ScanReport Library::merge(ScanOutcome outcome) {
  ScanReport report{.messages = std::move(outcome.result.errors),
                    .added = outcome.added,
                    .duplicates = outcome.result.duplicates};
  if (outcome.added) db_.add_source(outcome.added->path, outcome.added->kind);
  db_.merge_scan(std::move(outcome.result));
  dirty_ = true;
  if (last_dedupe_) last_duplicates = report.duplicates;
  return report;
}

std::optional<Result<std::size_t>> Library::poll_check() {
  auto outcome = take_result(check_, [] { return fail_in_words("การตรวจหยุดกะทันหัน"); });
  if (!outcome) return std::nullopt;
  if (!*outcome) return fail_with(outcome->error());
  pending_check = std::move(**outcome);
  return pending_check->size();
}

CheckApplied Library::apply_check(bool delete_files) {
  const auto broken = std::exchange(pending_check, std::nullopt);
  if (!broken) return {};
  confirm_delete = false;

  CheckApplied applied{.removed = broken->size()};
  songdb::PathSet gone;
  for (const songdb::BrokenSong& song : *broken) {
    gone.insert(song.path);
    if (delete_files) {
      for (const auto& file : song.files) applied.failed_deletions += !remove_file(file);
      ignored.erase(song.path);
    } else {
      ignored.insert(song.path);
    }
  }
  db_.remove_songs(gone);
  dirty_ = true;
  search();
  return applied;
}

}  // namespace zov::player
