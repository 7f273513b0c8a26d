/*
 * Draws a row of language buttons, each a small flag beside the language's own name, and switches
 * the program's language on a click. The flags are painted from plain shapes, each by a function
 * that the language table points to. The picker cuts its row into equal cells and hands one to
 * each button.
 */
#include "app/app.h"
#include "config/settings.h"
#include "i18n/language.h"
#include "ui/kit.h"
#include "ui/menus/menus.h"

namespace zov::player::ui {
namespace {

using gui::Color;
using gui::Painter;
using gui::Rect;

constexpr gui::Vec2 least_size{264, 30};
constexpr gui::Vec2 flag_size{21, 14};
constexpr float name_gap = 6;

// A band across the middle of a flag, as a share of its height.
Rect middle_band(Rect flag, float share) {
  return flag.place({flag.width(), flag.height() * share}, gui::Anchor::center);
}

// Each band covers the middle of the one before. Shares of 6, 4 and 2 sixths leave stripes of 1,
// 1, 2, 1 and 1 sixths.
void paint_thai_flag(const Painter& painter, Rect flag) {
  painter.fill(flag, Color::hex(0xA51931));
  painter.fill(middle_band(flag, 4.0f / 6), Color::hex(0xF4F5F8));
  painter.fill(middle_band(flag, 2.0f / 6), Color::hex(0x2D2A4A));
}

void paint_british_flag(const Painter& painter, Rect flag) {
  constexpr Color red = Color::hex(0xC8102E);
  // Widths are shares of the flag's height. The thick diagonals stick out at the corners, so the
  // caller must clip to the flag.
  const auto saltire = [&](float share, Color color) {
    painter.line(flag.left_top(), flag.right_bottom(), {share * flag.height(), color});
    painter.line(flag.left_bottom(), flag.right_top(), {share * flag.height(), color});
  };
  const auto cross = [&](float share, Color color) {
    painter.fill(middle_band(flag, share), color);
    // The upright's width is also a share of the height, so both arms are equally thick: 0.38 of
    // 14 is 5.32 points.
    painter.fill(flag.place({share * flag.height(), flag.height()}, gui::Anchor::center), color);
  };
  // Painted from back to front: field, white diagonals, red diagonals, white cross, red cross. In
  // another order the white edges would cover the red.
  painter.fill(flag, Color::hex(0x1F3A80));
  saltire(0.22f, gui::white);
  saltire(0.09f, red);
  cross(0.38f, gui::white);
  cross(0.22f, red);
}

void paint_lao_flag(const Painter& painter, Rect flag) {
  const Rect band = middle_band(flag, 0.5f);
  painter.fill(flag, Color::hex(0xCE1126));
  painter.fill(band, Color::hex(0x002868));
  // The disc is sized by the band: a flag 14 high has a band of 7 and a radius of 2.8.
  painter.disc(flag.center(), 0.4f * band.height(), gui::white);
}

struct Language {
  config::Lang code;
  std::string_view name;  // in that language
  void (*paint_flag)(const Painter&, Rect);
};

constexpr Language languages[] = {
    {config::Lang::thai, verbatim("ไทย"), paint_thai_flag},
    {config::Lang::english, "English", paint_british_flag},
    {config::Lang::lao, "ລາວ", paint_lao_flag},
};

bool language_button(gui::Ui& ui, Rect rect, const Language& language, bool current) {
  const gui::Response button = ui.interact(rect, gui::Sense::click);
  const Painter& painter = ui.painter();
  if (current || button.hovered()) painter.fill(rect, palette().raised);
  if (current) painter.fill(rect.with_top(rect.bottom() - 2), palette().accent);

  const gui::TextLayout name = painter.layout(language.name, 13);
  // Flag, gap and name are centred as one block, so the flag's place shifts with the length of the
  // name.
  const Rect both = rect.place(flag_size + gui::Vec2{name_gap + name.width(), 0}, gui::Anchor::center);
  const Rect flag = both.with_width(flag_size.x);
  language.paint_flag(painter.clipped(flag), flag);
  painter.text(both.right_center(), gui::Anchor::right_center, name,
               current ? palette().text : palette().dim);
  return button.clicked();
}

}  // namespace

void language_picker(gui::Ui& ui, App& app) {
  // In a menu the row widens to the space there is, but never below 264, which makes three cells
  // of 88.
  const float width = ui.is_in_menu() ? std::max(least_size.x, ui.available_width()) : least_size.x;
  Rect cell = ui.take({width, least_size.y}).with_width(width / std::size(languages));
  for (const Language& language : languages) {
    // Only the button is shrunk; the cell keeps its full width, because the step to the next cell
    // is taken from it.
    if (language_button(ui, cell.shrink({1, 2}), language, app.settings.ui.language == language.code)) {
      app.settings.ui.language = language.code;
      // The setting records the choice and marks the current button; this call puts the language
      // to use.
      use_language(language.code);
      ui.close_menu();
    }
    cell = cell.translate({cell.width(), 0});
  }
}

}  // namespace zov::player::ui
