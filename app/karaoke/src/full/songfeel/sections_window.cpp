/*
 * Lists the timed sections of the current song as buttons and seeks the transport when one is
 * pressed. The rows are built once for each load and kept in the interface's memory, while the lit
 * row is worked out from the playing position as the rows are drawn. The list only reports the
 * wanted second; its caller checks that the transport has a song and keeps the time within its
 * length. Below the list stand lines that tell where the chords and the mix came from.
 */
#include "full/songfeel/sections_window.h"

#include <cmath>

#include "app/app.h"
#include "flow/feel_windows.h"
#include "flow/now_playing.h"
#include "full/songfeel/feel_shell.h"
#include "synth/synth_control.h"
#include "synth/transport.h"
#include "ui/kit.h"

namespace zov::player::ui {
namespace {

// Lets the ear catch the run-up to the section: one that starts at 42.0 is entered at 41.7.
constexpr double lead_in = 0.3;  // seconds before a section that a jump lands

// Worked out once for each song that is loaded.
struct SectionRows {
  // The largest possible number marks rows that were never filled, so that the first comparison
  // with the load count, even a count of 0, finds them out of date.
  std::uint64_t load = ~std::uint64_t{0};
  std::vector<song::TimedSection> sections;
  // Runs parallel to `sections`: one index is used for both, so they must be filled together.
  std::vector<std::string> texts;
};

std::string_view source_label(std::string_view by) {
  if (by == "auto") return tr("คำนวณอัตโนมัติตอนแปลงไฟล์");
  if (by == "author") return tr("ผู้ทำเพลงใส่เอง");
  return tr("ไม่ระบุที่มา");
}

std::string start_text(double seconds) {
  // Rounded to the nearest second before it is split, so 59.6 gives 1:00 and never 0:60, and 125.4
  // gives 2:05. Negative times show as 0:00.
  const auto whole = static_cast<long long>(std::round(std::max(seconds, 0.0)));
  return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

// The reference points into the interface's memory, so the rows last from frame to frame. The key
// is the load count and not the song, so loading the same song again rebuilds them too.
SectionRows& rows_of(gui::Ui& ui, const App& app) {
  auto& rows = ui.memory().at<SectionRows>(ui.id("section-rows"));
  if (rows.load == app.playing.loads) return rows;
  // Assigning a fresh value also empties the sections and texts of the previous load. Without
  // that, the loop below would add new texts behind the old ones.
  rows = {.load = app.playing.loads};
  if (app.playing.current) rows.sections = app.playing.current->doc.section_times();
  for (const auto& timed : rows.sections) {
    rows.texts.push_back(
        fmt::format("{}   {}", start_text(timed.start), section_label(timed.section.kind, timed.section.n)));
  }
  return rows;
}

// Gives the second to jump to, if one was pressed.
std::optional<double> section_list(gui::Ui& ui, const SectionRows& rows, double position, double length) {
  std::optional<double> jump;
  // Only the rows in view are built, so that a song of many sections costs no more than one of few.
  gui::scroll_rows(
      ui, "section-list", {.count = rows.sections.size(), .height = 28, .scroll = {.max_height = 300}},
      [&](gui::Ui& row, std::size_t index) {
        const double start = rows.sections[index].start;
        // A section lasts until the next one starts, and the last until the song ends. The start
        // is included and the end is not: with starts at 0 and 20, position 20 lights only the
        // second row.
        const double end = index + 1 < rows.sections.size() ? rows.sections[index + 1].start : length;
        const bool lit = start <= position && position < end;
        const gui::Button look{.font = 15,
                               .min_size = {row.available_width(), 28},
                               .align = gui::Align::start,
                               .tooltip = tr("กดเพื่อข้ามไปเริ่มท่อนนี้ (ถ้าเพลงหยุดอยู่ กดเล่นต่อจากตรงนั้น)")};
        // A section that starts within the first 0.3 seconds is entered at 0, as the lead-in would
        // otherwise give a negative time.
        if (chip(row, rows.texts[index], lit, look).clicked()) jump = std::max(start - lead_in, 0.0);
      });
  return jump;
}

void source_lines(gui::Ui& ui, const song::SongDoc& doc) {
  ui.space(8);
  gui::separator(ui);
  ui.space(4);
  const auto line = [&](const std::string& text) { gui::label(ui, text, 12, palette().text); };
  if (!doc.chords.empty()) {
    line(fmt::format("{} ({})", tr("คอร์ด: อ่านจากไฟล์เพลง"), source_label(doc.chords.by)));
  } else {
    line(std::string(tr("คอร์ด: โปรแกรมคำนวณสดจากโน้ต (ไฟล์ไม่มีคอร์ด)")));
  }
  if (!doc.mix.empty()) {
    line(trf("มิกซ์: ไฟล์ระบุ{} ({})", trn("ชิ้นดนตรี {} ช่อง", static_cast<std::int64_t>(doc.mix.strips.size())),
             source_label(doc.mix.by)));
  } else {
    line(std::string(tr("มิกซ์: ไฟล์ไม่มีข้อมูลมิกซ์")));
  }
}

void sections_content(gui::Ui& ui, App& app) {
  ui.space(4);
  hint_text(ui, "รายการท่อนของเพลงที่เปิดอยู่ กดที่ชื่อท่อนเพื่อข้ามไปเล่นท่อนนั้น ท่อนที่กำลังเล่นจะติดไฟสีเขียว");
  ui.space(6);
  if (!app.playing.current) return hint_text(ui, "ยังไม่มีเพลงที่เปิดอยู่ — เปิดเพลงก่อน");

  const song::SongDoc& doc = app.playing.current->doc;
  const SectionRows& rows = rows_of(ui, app);
  const double length = song_length(app.synth);
  if (rows.sections.empty()) {
    hint_text(ui, "เพลงนี้ไม่มีข้อมูลท่อน — ไฟล์ .zov ที่แปลงด้วย ZOV-Song-Dodoveroz รุ่นใหม่จะมีท่อนมาให้");
  } else {
    const auto jump = section_list(ui, rows, song_position(app.synth), length);
    // The clamp holds the jump inside the song, for a section marked beyond its end. It relies on
    // a length that is not negative, since `std::clamp` needs its bounds in order.
    if (jump && app.synth.transport.song) seek(app.synth, std::clamp(*jump, 0.0, length));
    if (!doc.sections.by.empty()) {
      ui.space(4);
      gui::label(ui, fmt::format("{} {}", tr("ที่มาของท่อน:"), source_label(doc.sections.by)),
                 {.font = 11.5f, .color = palette().dim, .overflow = gui::Overflow::wrap});
    }
  }
  source_lines(ui, doc);
}

}  // namespace

std::string section_label(std::string_view kind, std::uint8_t n) {
  static constexpr std::pair<std::string_view, std::string_view> known[] = {
      {"intro", "อินโทร"},    {"verse", "ท่อนร้อง"},        {"chorus", "ท่อนฮุค"},
      {"bridge", "ท่อนเชื่อม"}, {"solo", "โซโล่ / ดนตรีล้วน"}, {"outro", "จบเพลง"},
  };
  // Starts as the raw kind, so a word that the table lacks is shown unchanged. The raw kind is
  // also what is compared, never the translation.
  std::string_view name = kind;
  for (const auto& [word, thai] : known) {
    if (word == kind) name = tr(thai);
  }
  return n == 0 ? std::string(name) : fmt::format("{} {}", name, n);
}

void sections_window(gui::Context& ctx, App& app) {
  feel_window(ctx, "sections-window", app.feel.sections,
              {.title = tr("ท่อนเพลง"), .offset = {-400, 80}, .size = {360, 420}, .min_width = 330},
              [&](gui::Ui& ui) { sections_content(ui, app); });
}

}  // namespace zov::player::ui
