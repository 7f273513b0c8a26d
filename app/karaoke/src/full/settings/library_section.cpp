// The song folders of the catalogue: adding one, rescanning, and checking for damaged songs. The buttons
// only ask; what they ask is done after the cards have been drawn.
#include <algorithm>

#include "app/app.h"
#include "app/dialogs.h"
#include "app/toasts.h"
#include "command/command.h"
#include "command/show_pass.h"
#include "config/settings.h"
#include "full/settings/sections.h"
#include "full/settings/settings_controls.h"
#include "full/settings/settings_ids.h"
#include "library/library.h"
#include "library/library_steps.h"
#include "ui/kit.h"
#include "zov_base/path.h"

namespace zov::player::ui::settings {
namespace {

// Shows the song folders and the scan buttons, and keeps drawing apart from acting.
// library_section makes a new Requests at each draw, the cards fill it in as buttons are pressed,
// and carry_out acts on it last. The order matters: the cards hold references to the song database
// and to the counts from folder_counts, and removing a folder in the middle would change the list
// being walked. What must outlive a draw is kept elsewhere: the armed deletion and the check's
// result in Library, the counts and the last phase shown in the kept store.
constexpr std::string_view close_glyph = "\uE1B2";
constexpr std::string_view scan_glyph = "\uE145";
constexpr std::string_view add_glyph = "\uE0D9";
constexpr std::string_view check_glyph = "\uE151";

// The presses of one draw. The optional booleans have three states: empty is no press, while false
// and true are two different buttons, so has_value and the value must not be confused.
struct Requests {
  // An index into the database's sources, good only until that list changes. It is therefore used
  // in the same draw that set it.
  std::optional<std::size_t> remove;
  bool add = false;
  std::optional<bool> rescan;  // true leaves out duplicates
  bool check = false;
  std::optional<bool> apply;  // true deletes the files
};

// The folder's own name: a trailing separator is ignored, and a root keeps its whole path.
std::string folder_name(std::string_view path) {
  // Trimming stops at one character, so "/music/ncn/" becomes "/music/ncn" while "/" is left as it
  // is.
  std::string_view trimmed = path;
  while (trimmed.size() > 1 && (trimmed.back() == '/' || trimmed.back() == '\\')) trimmed.remove_suffix(1);
  const std::string_view name = path::file_name(trimmed);
  // An empty name or ".." would tell the user nothing about the folder, so the path is shown as it
  // was given, with the separators that were trimmed for the search.
  return std::string(name.empty() || name == ".." ? path : name);
}

void folder_card(gui::Ui& ui, const songdb::Source& source, std::size_t songs, std::size_t index,
                 Requests& requests) {
  card(ui, [&](gui::Ui& c) {
    c.row([&](gui::Ui& row) {
      // The kind decides both the colour and the word of the badge; a kind other than ncn is drawn
      // as zov.
      const bool ncn = source.kind == songdb::SourceKind::ncn;
      const gui::Color colour = ncn ? palette().accent : palette().sung;
      const gui::Rect badge = row.take({56, 34});
      row.painter().fill(badge, 6, colour.with_alpha(50));
      row.painter().outline(badge, 6, {1, colour});
      row.painter().text(badge.center(), gui::Anchor::center, ncn ? "NCN" : "zov", 12, colour);
      // 60 points are left free for the remove button after the text: with 500 available the
      // column takes 440. It does not go below 120, however narrow the row.
      row.column({.width = std::max(row.available_width() - 60, 120.0f)}, [&](gui::Ui& text) {
        gui::label(
            text, folder_name(source.path),
            {.color = palette().text, .overflow = gui::Overflow::elide, .width = text.available_width()});
        // Name and path may both be cut short with an ellipsis, so the tooltip carries the whole
        // path.
        gui::label(text,
                   fmt::format("{}  ·  {}", trn("{} เพลง", static_cast<std::int64_t>(songs)), source.path),
                   {.font = 12,
                    .color = palette().dim,
                    .overflow = gui::Overflow::elide,
                    .width = text.available_width()})
            .tooltip(source.path);
      });
      if (icon_button(row, close_glyph, "เอาออกจากคลัง (ไม่ลบไฟล์)")) requests.remove = index;
    });
  });
}

void job_progress(gui::Ui& ui, const songdb::ScanProgress& progress, songdb::ScanPhase phase) {
  // While files are still being listed there is no total to measure against, so a spinner stands
  // in for the bar.
  if (phase == songdb::ScanPhase::listing) {
    ui.row([&](gui::Ui& row) {
      gui::spinner(row, 16);
      gui::label(row, tr("กำลังค้นหาไฟล์เพลง…"), {.color = palette().text});
    });
    return;
  }
  // Both counters are copied once, so that the bar and the note below it show the same numbers
  // even if the job moves on during the draw.
  const std::uint64_t done = progress.done;
  const std::uint64_t total = progress.total;
  // Whole-number division rounds down: 150 of 400 gives 37. A total of 0 takes the other branch
  // and so is never divided by, and the phase after reading shows a full bar. The cap keeps the
  // bar within its range should done pass total.
  const std::uint64_t percent = phase == songdb::ScanPhase::reading && total > 0
                                    ? std::min<std::uint64_t>(done * 100 / total, 100)
                                    : 100;
  const std::string shown = fmt::format("{}%", percent);
  gui::progress_bar(ui, static_cast<float>(percent) / 100,
                    {.height = 22, .text = shown, .fill = palette().accent});
  note(ui, phase == songdb::ScanPhase::reading ? trf("กำลังอ่านเพลง {} / {}  ·  {}%", done, total, percent)
                                               : std::string(tr("กำลังคัดเพลงซ้ำออก…")));
}

void job_state(gui::Ui& ui, const Library& library) {
  // The card's end lies below the page's bottom edge in a small window: each step of a job is scrolled into
  // view as it begins, and may be scrolled away from until the next.
  std::optional<songdb::ScanPhase>& shown_phase = kept::job_phase.at(ui.ctx());
  if (library.is_scanning() || library.is_checking()) {
    ui.space(10);
    const songdb::ScanProgress& progress = library.progress();
    // Loaded once, so that the phase drawn and the phase remembered for scrolling are the same
    // one.
    const auto phase = progress.phase.load();
    const gui::Response drawn = ui.scope([&](gui::Ui& job) { job_progress(job, progress, phase); });
    // The exchange stores the new phase and hands back the old. An empty optional differs from
    // every phase, so the first step of a job scrolls too; later draws in the same phase find them
    // equal and leave the page where the user put it.
    if (std::exchange(shown_phase, phase) != phase) ui.scroll_to(drawn.rect);
    return;
  }
  // Forgetting the phase once no job runs lets the next job scroll into view even if it begins in
  // the phase where the last one ended.
  shown_phase.reset();
  if (library.last_duplicates && *library.last_duplicates > 0) {
    gui::label(ui, trn("สแกนครั้งล่าสุดตัดเพลงซ้ำออก {} เพลง", static_cast<std::int64_t>(*library.last_duplicates)),
               12, palette().sung);
  }
  if (library.is_indexing_lyrics()) {
    ui.space(6);
    ui.row([&](gui::Ui& row) {
      gui::spinner(row, 16);
      gui::label(row, tr("กำลังเตรียมค้นหาจากเนื้อร้อง…"), {.color = palette().text});
    });
  }
}

// Draws the outcome of a check while the library holds one. No pending check means nothing is
// drawn, and an empty one means that no damaged song was found. The list is only read here: the
// user's choice goes into requests, because carrying it out while broken is being walked could
// change the list underneath.
void check_result(gui::Ui& ui, Library& library, Requests& requests) {
  if (!library.pending_check) return;
  const songdb::CheckResult& broken = *library.pending_check;
  ui.space(10);
  gui::separator(ui);
  ui.space(6);
  if (broken.empty()) {
    gui::label(ui, tr("ไม่พบไฟล์เพลงที่เสียหาย"), {.color = palette().sung});
    return;
  }
  gui::label(ui, trn("พบไฟล์เพลงที่เสียหาย {} เพลง", static_cast<std::int64_t>(broken.size())), 14,
             palette().danger);
  gui::scroll_area(ui, "broken_list", {.max_height = 180}, [&](gui::Ui& list) {
    for (const songdb::BrokenSong& song : broken) {
      std::string line = song.name;
      if (!song.title.empty()) line += "  " + song.title;
      line += "  ·  ";
      // The comma goes before each reason but the first, so two reasons read "a, b" and a single
      // one has no comma.
      for (std::size_t at = 0; at < song.reasons.size(); ++at)
        line += (at ? ", " : "") + std::string(tr(song.reasons[at]));
      gui::label(list, line, {.font = 12, .color = palette().text, .overflow = gui::Overflow::wrap})
          .tooltip(song.path);
    }
  });
  ui.space(6);
  ui.wrapping_row([&](gui::Ui& row) {
    row.set_spacing({10, 8});
    if (big_button(row, tr("เอาออกจากโปรแกรม (ไม่ลบไฟล์)"), Tone::accent, true,
                   "เพลงเหล่านี้จะไม่แสดงในโปรแกรมอีก ไฟล์ต้นฉบับยังอยู่ในเครื่อง")) {
      requests.apply = false;
    }
    // Deleting files takes two presses. The first only sets confirm_delete, which the library
    // keeps between draws; the return then leaves out the confirming button, so it first appears
    // in the next draw. Taking the songs out of the program needs one press and stays available in
    // both states.
    if (!library.confirm_delete) {
      if (big_button(row, tr("ลบไฟล์ต้นฉบับด้วย…"), Tone::danger, true,
                     "ลบไฟล์ของเพลงเหล่านี้ออกจากเครื่องถาวร กู้คืนไม่ได้")) {
        library.confirm_delete = true;
      }
      return;
    }
    if (big_button(row, trn("ยืนยัน ลบ {} เพลงถาวร", static_cast<std::int64_t>(broken.size())),
                   Tone::danger_fill, true))
      requests.apply = true;
    if (big_button(row, tr("ยกเลิก"), Tone::plain, true)) library.confirm_delete = false;
  });
}

void scan_card(gui::Ui& ui, App& app, Requests& requests) {
  Library& library = app.library;
  // A scan and a check shut each other out: while either runs, every button that would start one
  // is disabled.
  const bool busy = library.is_scanning() || library.is_checking();
  const bool has_sources = !library.db().sources().empty();
  const bool picker_busy = app.dialogs.is_open();
  card(ui, [&](gui::Ui& c) {
    card_header(c, scan_glyph, "เพิ่มและสแกนเพลง");
    note(c, "การสแกนเพลงจะใช้เวลาสักครู่ ขึ้นอยู่กับจำนวนของไฟล์เพลงและสเปคของเครื่องคอม", 13);
    c.space(8);
    c.wrapping_row([&](gui::Ui& row) {
      row.set_spacing({10, 8});
      // Adding a folder is the one action that works with no folders yet, so it does not ask for
      // has_sources. It waits for an open file dialog instead.
      requests.add = big_button(row, trf("{}   เพิ่มโฟลเดอร์และสแกนไฟล์เพลง…", add_glyph), Tone::accent,
                                !picker_busy && !busy, "เลือกโฟลเดอร์ แล้วเพิ่มเพลงทุกไฟล์ที่พบเข้าโปรแกรม");
      requests.check =
          big_button(row, trf("{}   ตรวจหาไฟล์เพลงที่เสียหาย", check_glyph), Tone::plain, has_sources && !busy,
                     "หาเพลงที่ไม่มีเสียงดนตรี ไม่มีเนื้อร้อง หรือมีไฟล์ไม่ครบ (ยังไม่เปลี่ยนแปลงอะไร)");
    });
    c.space(6);
    c.wrapping_row([&](gui::Ui& row) {
      row.set_spacing({10, 8});
      // The two rescan buttons differ only in the value they store: false keeps duplicates, true
      // leaves them out. carry_out also saves that value, which the note on the last scan mode
      // reads.
      if (big_button(row, trf("{}   สแกนใหม่ · ปกติ", scan_glyph), Tone::plain, has_sources && !busy,
                     "อ่านรายชื่อเพลงจากทุกโฟลเดอร์ใหม่ ทุกไฟล์ที่พบจะถูกเพิ่ม")) {
        requests.rescan = false;
      }
      if (big_button(row, trf("{}   สแกนใหม่ · ตัดเพลงซ้ำออก", scan_glyph), Tone::plain, has_sources && !busy,
                     "อ่านใหม่ทุกโฟลเดอร์ และไม่เพิ่มเพลงที่ซ้ำกัน")) {
        requests.rescan = true;
      }
    });
    c.space(6);
    note(c,
         "เพลงซ้ำ = ชื่อเพลง ชื่อศิลปิน คีย์ และขนาดไฟล์ตรงกันทั้งหมด  ·  จะเก็บไฟล์ที่รหัสเพลงสั้นที่สุด  ·  "
         "ไฟล์ต้นฉบับไม่ถูกลบ แค่ไม่ถูกเพิ่มเข้าโปรแกรม");
    note(c, trf("โหมดสแกนล่าสุด: {}", tr(app.settings.library.scan_dedupe ? "ตัดเพลงซ้ำออก" : "ปกติ")));
    job_state(c, library);
    check_result(c, library, requests);
  });
}

// Counting walks every song, so it is done once for each song list.
const std::vector<std::size_t>& folder_counts(gui::Context& ctx, const songdb::SongDb& db) {
  FolderCounts& kept = kept::folder_counts.at(ctx);
  // The counted flag keeps a fresh, never filled cache from passing for a valid one when its
  // revision happens to match. The size test makes sure that the result has an entry for each
  // source, since library_section indexes it by source.
  if (kept.counted && kept.revision == db.revision() && kept.songs.size() == db.sources().size())
    return kept.songs;
  // Starts from zeros, so that a recount does not add to the old numbers. Songs with sources 0, 0
  // and 1 in two folders give 2 and 1.
  kept.songs.assign(db.sources().size(), 0);
  for (const songdb::Song& song : db.songs()) {
    // A song whose source lies past the list is left out of the counts instead of writing beyond
    // the vector.
    if (song.source < kept.songs.size()) ++kept.songs[song.source];
  }
  kept.revision = db.revision();
  kept.counted = true;
  return kept.songs;
}

// Takes the damaged songs out of the library, and deletes their files if asked. The ignored list
// is copied into the settings afterwards, since the library may have added to it, and before
// flush_library runs.
void apply_check(App& app, bool delete_files) {
  Library& library = app.library;
  const CheckApplied applied = library.apply_check(delete_files);
  app.settings.library.ignored_songs.assign(library.ignored.begin(), library.ignored.end());
  // Sorting gives the same set of songs the same order in the settings, whatever order the library
  // holds them in.
  std::ranges::sort(app.settings.library.ignored_songs);
  flush_library(app);
  if (!delete_files) {
    return notify(app.toasts, trn("เอาเพลงที่เสียหาย {} เพลงออกจากโปรแกรมแล้ว (ไฟล์ยังอยู่)",
                                  static_cast<std::int64_t>(applied.removed)));
  }
  notify(app.toasts, trn("ลบไฟล์เพลงที่เสียหาย {} เพลงแล้ว", static_cast<std::int64_t>(applied.removed)));
  // Files that could not be deleted are reported on their own, after the count of songs removed,
  // so a partial success shows both messages.
  if (applied.failed_deletions > 0)
    report_error(app.toasts, trn("ลบไม่ได้ {} ไฟล์", static_cast<std::int64_t>(applied.failed_deletions)));
}

// Acts on the presses once drawing is over. Removing a folder and applying a check's result first
// need a pass from show_pass; adding, rescanning and checking do not. A scan or check that fails
// to start is reported as a toast.
void carry_out(App& app, const Requests& requests) {
  Library& library = app.library;
  if (requests.remove && show_pass(app, LockedButton::remove_song_folder))
    library.remove_source(*requests.remove);
  if (requests.add) {
    app.settings.library.scan_dedupe = false;
    if (!app.dialogs.is_open()) run_command(app, Command::add_song_folder);
  }
  if (requests.rescan) {
    app.settings.library.scan_dedupe = *requests.rescan;
    if (const auto started = library.start_scan(std::nullopt, *requests.rescan); !started)
      report_error(app.toasts, started.error().message);
  }
  if (requests.check) {
    // A new check starts with the deletion disarmed, so a confirmation begun for an earlier list
    // cannot carry over to songs the user has not seen.
    library.confirm_delete = false;
    if (const auto started = library.start_check(); !started)
      report_error(app.toasts, started.error().message);
  }
  if (requests.apply && show_pass(app, LockedButton::remove_damaged_songs)) apply_check(app, *requests.apply);
}

}  // namespace

void library_section(gui::Ui& ui, App& app) {
  const songdb::SongDb& db = app.library.db();
  song_count_card(ui, db.songs().size());
  ui.space(4);
  Requests requests;
  if (db.sources().empty()) {
    card(ui, [&](gui::Ui& c) {
      gui::label(c, tr("ยังไม่มีโฟลเดอร์เพลง — เพิ่มโฟลเดอร์ NCN หรือ .zov เพื่อเริ่มร้อง"), {.color = palette().danger});
    });
  }
  // The reference points into the kept cache and has one count for each source, in the same order,
  // which is what makes counts[index] below valid.
  const std::vector<std::size_t>& counts = folder_counts(ui.ctx(), db);
  for (std::size_t index = 0; index < db.sources().size(); ++index) {
    // The index gives each card ids of its own, so the equal buttons of two folders are not taken
    // for one.
    ui.scope(index, [&](gui::Ui& scoped) {
      folder_card(scoped, db.sources()[index], counts[index], index, requests);
    });
  }
  ui.space(4);
  scan_card(ui, app, requests);
  carry_out(app, requests);
}

}  // namespace zov::player::ui::settings
