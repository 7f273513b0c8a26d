/*
 * Lets the user say who sings each lyric line of the current song. parts_window opens the window
 * and parts_content fills it in every frame, working on a copy of the song's choices from
 * chosen_parts. The buttons and the rows change that copy, and store_parts writes it to the
 * settings under the song's uid only if it differs from what the frame began with.
 */
#include "full/partswin/parts_window.h"

#include <algorithm>

#include "app/app.h"
#include "config/settings.h"
#include "flow/feel_windows.h"
#include "flow/now_playing.h"
#include "full/songfeel/feel_shell.h"
#include "ui/kit.h"
#include "zov_base/unicode.h"

namespace zov::player::ui {
namespace {

constexpr std::uint8_t harmony = 4;

struct PartChoice {
  std::uint8_t value;
  std::string_view label;
  std::string_view tooltip;
};

constexpr PartChoice part_choices[] = {
    {0, "ตามเนื้อ", "ใช้ตามเครื่องหมายในไฟล์เพลง"},
    {1, "1", "นักร้องคนที่ 1 (สีหลักของเนื้อร้อง)"},
    {2, "2", "นักร้องคนที่ 2"},
    {3, "3", "นักร้องคนที่ 3"},
    {harmony, "ประสาน", "ท่อนประสาน (ร้องพร้อมกันหรือเสียงประสาน)"},
};

// A choice of 0 takes the song's own mark, which counts from 0 while choices count from 1: tag 1
// becomes part 2 and gets the second singer's colour. Part 1 and values outside the cases use the
// ordinary sung colour.
gui::Color line_color(const config::Settings& settings, const song::StageLine& line, std::uint8_t choice) {
  const std::uint8_t part = choice == 0 ? static_cast<std::uint8_t>(line.tag_part) + 1 : choice;
  switch (part) {
    case 2: return to_color(settings.lyrics.part_colors.singer2);
    case 3: return to_color(settings.lyrics.part_colors.singer3);
    case harmony: return to_color(settings.lyrics.part_colors.harmony);
    default: return to_color(settings.lyrics.colors.sung);
  }
}

// choice refers to an element of the caller's copy, so a click changes nothing in the settings by
// itself.
void line_row(gui::Ui& row, const config::Settings& settings, const song::StageLine& line, std::size_t index,
              std::uint8_t& choice) {
  const gui::Response dot = row.allocate({10, 10}, gui::Sense::hover);
  // Painted before the buttons are handled, so the dot takes the new colour one frame after a
  // click.
  row.painter().disc(dot.rect.center(), 5, line_color(settings, line, choice));
  for (const PartChoice& part : part_choices) {
    if (choice_button(row, choice == part.value, part.label, part.tooltip, 12)) choice = part.value;
  }
  const std::string_view text = trim(line.text);
  // Lines without text are listed too, because row numbers must match the positions in the
  // timeline.
  gui::label(row, trf("{}. {}", index + 1, text.empty() ? "…" : text), 12, gui::Color::gray(200));
}

void parts_content(gui::Ui& ui, App& app) {
  if (!app.playing.current) {
    ui.space(6);
    gui::label(ui, tr("เปิดเพลงก่อน แล้วค่อยกำหนดว่าบรรทัดไหนใครร้อง"), 12, palette().dim);
    return;
  }
  const CurrentSong& current = *app.playing.current;
  const auto& lines = current.timeline.lines;
  // Resized to exactly one entry per line, which is what makes parts[index] valid in the rows
  // below.
  LineParts parts = chosen_parts(app.settings, current.song.uid, lines.size());
  // Compared once all widgets have run, so that the buttons and the rows share one save and a
  // frame without a change leaves the settings alone.
  const LineParts before = parts;

  gui::label(ui,
             tr("เลือกว่าบรรทัดไหนใครร้อง เนื้อร้องบนเวทีจะเปลี่ยนสีตามนักร้อง \"ตามเนื้อ\" = "
                "ใช้ตามเครื่องหมายในไฟล์เพลง (ถ้าไม่มีจะเป็นคนที่ 1)"),
             {.font = 12, .color = palette().dim, .overflow = gui::Overflow::wrap});
  ui.space(6);
  ui.row([&](gui::Ui& row) {
    if (gui::button(row, tr("ตามเนื้อเพลง (ล้างที่ตั้งไว้)"),
                    {.tooltip = tr("ล้างที่กำหนดเองทั้งหมด กลับไปใช้เครื่องหมายในไฟล์เพลง")})
            .clicked()) {
      // All zeros make store_parts remove the song's entry instead of saving a row of zeros.
      std::ranges::fill(parts, 0);
    }
    if (gui::button(row, tr("สลับ 2 คน"),
                    {.tooltip = tr("บรรทัดคี่ให้คนที่ 1 บรรทัดคู่ให้คนที่ 2 แล้วค่อยแก้เฉพาะบรรทัดที่ต่างออกไป")})
            .clicked()) {
      // Index 0 gets 1, index 1 gets 2, index 2 gets 1 again. Like the three-singer version, this
      // overwrites every line, including those set by hand.
      for (std::size_t i = 0; i < parts.size(); ++i) parts[i] = static_cast<std::uint8_t>(i % 2 + 1);
    }
    if (gui::button(row, tr("สลับ 3 คน"),
                    {.tooltip = tr("วนคนที่ 1 → 2 → 3 ทีละบรรทัด แล้วค่อยแก้เฉพาะบรรทัดที่ต่างออกไป")})
            .clicked()) {
      for (std::size_t i = 0; i < parts.size(); ++i) parts[i] = static_cast<std::uint8_t>(i % 3 + 1);
    }
  });
  ui.space(6);
  // Only the rows in view are built, so that a long song costs no more than a short one.
  gui::scroll_rows(
      ui, "part-lines", {.count = lines.size(), .height = 30, .scroll = {.max_height = 360}},
      [&](gui::Ui& cell, std::size_t index) {
        // Rows out of view keep their values, since they are neither built nor touched.
        cell.row([&](gui::Ui& row) { line_row(row, app.settings, lines[index], index, parts[index]); });
      });

  // A stored entry longer or shorter than the song stays as it is until a line is changed.
  if (parts != before) store_parts(app.settings, current.song.uid, parts);
}

}  // namespace

LineParts chosen_parts(const config::Settings& settings, const std::string& uid, std::size_t lines) {
  const auto stored = settings.lyrics.parts.find(uid);
  LineParts parts = stored == settings.lyrics.parts.end() ? LineParts{} : stored->second;
  // A stored {1, 2, 3} becomes {1, 2, 3, 0, 0} for five lines and {1, 2} for two. Only the copy
  // changes; the stored entry keeps its length.
  parts.resize(lines, 0);
  return parts;
}

void store_parts(config::Settings& settings, const std::string& uid, const LineParts& parts) {
  // Also true for an empty list, so a song without lines leaves no entry either.
  if (std::ranges::all_of(parts, [](std::uint8_t part) { return part == 0; })) {
    settings.lyrics.parts.erase(uid);
  } else {
    settings.lyrics.parts[uid] = parts;
  }
}

void parts_window(gui::Context& ctx, App& app) {
  feel_window(ctx, "parts-window", app.feel.parts,
              {.title = tr("นักร้องในเนื้อร้อง"),
               .offset = {60, 70},
               .size = {340, 420},
               .min_width = 520,
               .close_tooltip = tr("ปิดหน้าต่างนี้")},
              [&](gui::Ui& ui) { parts_content(ui, app); });
}

}  // namespace zov::player::ui
