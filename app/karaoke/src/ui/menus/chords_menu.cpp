/*
 * Fills the chord submenu, whose entries write directly into the chord settings. Two placements,
 * the box and the chords over the lyrics, each have a switch but share one flag that hides both.
 * Below them come the style and the size of the box, then the window of instrument notes where the
 * edition has it.
 */
#include "app/app.h"
#include "command/edition_commands.h"
#include "config/settings.h"
#include "rhythm/practice_windows.h"
#include "ui/kit.h"
#include "ui/menus/menu_item.h"
#include "ui/menus/submenus.h"

namespace zov::player::ui {
namespace {

using config::ChordStyle;
using config::Settings;

constexpr std::pair<ChordStyle, std::string_view> styles[] = {
    {ChordStyle::guitar, "คอร์ดกีตาร์ (ภาพคอกีตาร์)"},
    {ChordStyle::piano, "คอร์ดเปียโน (ภาพคีย์บอร์ด)"},
    {ChordStyle::strip, "แถบคอร์ดเลื่อน (เห็นคอร์ดล่วงหน้า)"},
};

// Percent of the screen's width.
constexpr std::pair<float, std::string_view> sizes[] = {
    {12, "เล็ก (12% ของจอ)"},
    {20, "กลาง (20% ของจอ)"},
    {30, "ใหญ่ (30% ของจอ)"},
};

// The menu stays open after a click, so that several chord settings can be tried in a row.
bool chord_item(gui::Ui& menu, std::string_view label, bool checked) {
  return menu_item(menu, icon::file_music, label, {.checked = checked, .keep_open = true});
}

void placement_item(gui::Ui& menu, std::string_view label, bool& chosen, bool& all_hidden) {
  // The check mark shows what is really visible, not the stored choice. With `chosen` and
  // `all_hidden` both true the entry is unchecked, and a click leaves `chosen` true and lifts the
  // hiding. That also brings back the other placement if it is chosen.
  const bool visible = chosen && !all_hidden;
  if (!chord_item(menu, label, visible)) return;
  chosen = !visible;
  all_hidden = false;
}

void style_items(gui::Ui& menu, Settings& settings) {
  menu_heading(menu, "รูปแบบกล่องคอร์ด");
  for (const auto& [style, label] : styles) {
    if (!chord_item(menu, label, settings.chords.style == style)) continue;
    settings.chords.style = style;
    // Picking a style also shows the box, so the choice is seen at once even if chords were
    // hidden.
    settings.chords.show = true;
    settings.chords.hidden = false;
  }
}

void size_items(gui::Ui& menu, float& percent) {
  menu_heading(menu, "ขนาดกล่องคอร์ด (สัดส่วนของจอ)");
  for (const auto& [size, label] : sizes) {
    // The slider can leave values between the presets: 20.3 still checks the 20 percent entry,
    // while 25 checks none.
    if (chord_item(menu, label, std::abs(percent - size) < 0.5f)) percent = size;
  }
  menu.row([&](gui::Ui& row) {
    row.space(row.style().button_padding.x);
    dim_label(row, tr("ตั้งเอง"));
    slider_row(row, percent, 8, 60, {.decimals = 0, .suffix = "%"})
        .tooltip(tr("ความกว้างของกล่องคอร์ดเทียบกับความกว้างของจอ ตั้งได้ 8% ถึง 60% · จอใหญ่หรือเล็กแค่ไหน "
                    "กล่องก็ได้สัดส่วนเท่าเดิม · ถ้าใหญ่จนล้นจอ โปรแกรมจะย่อให้พอดีเอง"));
  });
}

}  // namespace

void chords_menu(gui::Ui& menu, App& app) {
  Settings& settings = app.settings;
  placement_item(menu, "กล่องคอร์ดที่มุมซ้ายล่าง", settings.chords.show, settings.chords.hidden);
  placement_item(menu, "คอร์ดเหนือเนื้อร้อง (เหมือนหนังสือคอร์ด)", settings.chords.over_lyrics,
                 settings.chords.hidden);
  gui::separator(menu);
  style_items(menu, settings);
  gui::separator(menu);
  size_items(menu, settings.chords.box_pct);
  // Returning here leaves out the separator too, so the menu does not end in an empty section.
  if (!shows(app, EditionWindow::notes)) return;
  gui::separator(menu);
  if (menu_item(menu, icon::instruments, "ดูโน้ตเครื่องดนตรี…", {.checked = app.practice.notes})) {
    app.practice.notes = !app.practice.notes;
  }
}

}  // namespace zov::player::ui
