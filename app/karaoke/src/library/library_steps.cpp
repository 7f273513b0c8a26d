#include "library/library_steps.h"

#include <fmt/ranges.h>

#include <algorithm>

#include "app/app.h"
#include "app/dialogs.h"
#include "app/edition.h"
#include "app/host.h"
#include "app/toasts.h"
#include "assets/discovery.h"
#include "config/settings.h"
#include "library/installed_songs.h"
#include "library/library.h"
#include "library/song_files.h"
#include "zov_base/file.h"
#include "zov_base/path.h"
#include "zov_i18n/tr.h"

namespace zov::player {
namespace {

std::optional<std::string> default_song_folder(App& app) {
  const auto older_choice = std::exchange(app.settings.retired.library, std::nullopt);
  if (!app.library.db().sources().empty()) return std::nullopt;
  return older_choice && is_folder(*older_choice) ? older_choice : default_ncn_folder(app.host.folders);
}

void tell_of_check(App& app, const Result<std::size_t>& damaged) {
  if (!damaged) return report_error(app.toasts, damaged.error().message);
  notify(app.toasts, *damaged > 0 ? trn("พบไฟล์เพลงที่เสียหาย {} เพลง", static_cast<std::int64_t>(*damaged))
                                  : "ไม่พบไฟล์เพลงที่เสียหาย");
}

void tell_of_scan(App& app, const ScanReport& report) {
  if (const auto& added = report.added) {
    notify(app.toasts,
           trf("เพิ่มคลังเพลง {}: {}",
               added->kind == songdb::SourceKind::ncn ? verbatim("NCN") : verbatim(".zov"), added->path));
  }
  const auto songs = trn("{} เพลง", report.songs);
  notify(app.toasts, report.duplicates > 0
                         ? trf("คลังเพลง: {}  ·  {}", songs, trn("ตัดเพลงซ้ำออก {} เพลง", report.duplicates))
                         : trf("คลังเพลง: {}", songs));
  if (report.messages.empty()) return;
  const auto more = report.messages.size() - 1;
  report_error(app.toasts, trf("อ่านไม่ได้: {}{}", report.messages.front(),
                               more > 0 ? trf(" (และอีก {} รายการ)", more) : ""));
}

void tell_of_no_library(App& app) {
  notify_error(app.toasts, app.edition.texts().no_library);
}

// The catalogue has the test songs from a folder that no longer holds them, as after the program was
// installed again elsewhere or its folder moved: the folder they are in now is added. A host who took them
// out has none, and one whose old folder still holds them, as beside a second copy of the program, still
// plays them from it.
bool test_songs_have_moved(const App& app, std::string_view folder) {
  const auto& sources = app.library.db().sources();
  const auto is_it = [&](const songdb::Source& source) { return path::equal(source.path, folder); };
  const auto is_left_behind = [](const songdb::Source& source) {
    return is_test_songs_folder(source.path) && !holds_test_songs(source.path);
  };
  return std::ranges::none_of(sources, is_it) && std::ranges::any_of(sources, is_left_behind);
}

}  // namespace

void go_on_after_scan(App& app) {
  Library& library = app.library;
  if (library.is_scanning()) return;
  if (auto waiting = std::exchange(library.test_songs_scan, std::nullopt)) {
    app.settings.library.test_songs_added = true;
    return scan_library(app, std::move(waiting->new_folder));
  }
  if (const auto code = std::exchange(library.pending_song, std::nullopt)) {
    const songdb::Song* const song = library.song_by_uid(*code);
    if (!song) return notify_error(app.toasts, trf("ไม่พบเพลง {}", *code));
    library.found_song = *song;
  }
}

namespace {

// A write that fails stays owed, so the next play or flush tries again and says again how it went.
void tell_of_write(App& app, const WriteOutcome& written) {
  if (written.result) return;
  const bool counts = written.what == WriteOutcome::What::play_counts;
  report_error(app.toasts, trf(counts ? "บันทึกประวัติเพลงไม่ได้: {}" : "บันทึกฐานข้อมูลเพลงไม่ได้: {}",
                               written.result.error().message));
}

// The folders that a damaged catalogue still named, or the advice to add them again without names.
void tell_of_lost_folders(App& app, const std::vector<std::string>& folders) {
  constexpr std::size_t most_named = 5;
  if (folders.empty()) {
    return notify_error(app.toasts, app.edition.texts().add_libraries_again);
  }
  const auto named = std::min(folders.size(), most_named);
  std::string list = fmt::format("{}", fmt::join(folders.begin(), folders.begin() + named, ", "));
  if (folders.size() > named) list += trf(" (และอีก {} รายการ)", folders.size() - named);
  notify_error(app.toasts, trf(app.edition.texts().add_these_libraries_again, list));
}

}  // namespace

void open_library(App& app) {
  Library& library = app.library;
  library.ignored = {app.settings.library.ignored_songs.begin(), app.settings.library.ignored_songs.end()};
  const auto opened = library.open(app.host.folders.data);
  if (opened) return;
  report_error(app.toasts, trf(library.has_file() ? "ฐานข้อมูลเพลงเสียหาย สร้างใหม่: {}"
                                                  : "เปิดฐานข้อมูลเพลงไม่ได้ ครั้งนี้จะไม่บันทึกทับไฟล์เดิม: {}",
                               opened.error().message));
  if (const auto& folders = library.folders_to_add_again) {
    // The new catalogue is written now, with the test songs, which it lacks, to follow as on a first run.
    flush_library(app);
    app.settings.library.test_songs_added = false;
    tell_of_lost_folders(app, *folders);
  }
}

void scan_first_folder(App& app, const std::optional<std::string>& asked_for) {
  if (auto folder = asked_for ? absolute_path(*asked_for) : default_song_folder(app)) {
    scan_library(app, std::move(folder));
  } else if (app.library.db().sources().empty()) {
    tell_of_no_library(app);
  }
}

void add_test_songs(App& app) {
  const auto installed = install_test_songs(app.host.folders);
  if (!installed) return;
  if (!app.settings.library.test_songs_added || test_songs_have_moved(app, installed->folder)) {
    app.library.test_songs_scan = {.new_folder = installed->folder};
  } else if (installed->changed) {
    app.library.test_songs_scan.emplace();
  }
  go_on_after_scan(app);
}

void ask_for_song_folder(App& app, ShowPass) {
  DialogRequest request{.kind = DialogKind::song_folder};
  if (const auto& sources = app.library.db().sources(); !sources.empty()) request.start = sources.back().path;
  open_dialog(app, std::move(request));
}

void scan_library(App& app, std::optional<std::string> new_folder) {
  const auto started = app.library.start_scan(std::move(new_folder), app.settings.library.scan_dedupe);
  if (!started) report_error(app.toasts, started.error().message);
  app.host.repaint(0);
}

void poll_library(App& app) {
  if (const auto written = app.library.poll_write()) tell_of_write(app, *written);
  if (const auto damaged = app.library.poll_check()) tell_of_check(app, *damaged);
  if (const auto report = app.library.poll()) {
    tell_of_scan(app, *report);
    flush_library(app);
    go_on_after_scan(app);
  }
}

void flush_library(App& app) {
  app.library.flush();
}

}  // namespace zov::player
