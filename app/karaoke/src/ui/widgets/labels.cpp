/*
 * Formats captions and lays out small text rows, taking colours from the current palette.
 * `song_tooltip_rows` is built from `label_value_row`, and `section_row` from `with_icon`; the
 * lyric sample alone paints at a given point with fixed colours.
 */
#include "ui/widgets/labels.h"

#include "ui/style/style.h"
#include "zov_base/path.h"
#include "zov_gui/icons.h"
#include "zov_gui/widgets.h"
#include "zov_i18n/tr.h"
#include "zov_songdb/song.h"

namespace zov::player::ui {
namespace {

constexpr std::pair<std::string_view, std::string_view> key_icons[] = {
    {"↵", icon::corner_down_left},
    {"↑", icon::arrow_up},
    {"↓", icon::arrow_down},
};

}  // namespace

std::string with_icon(std::string_view icon, std::string_view text) {
  return fmt::format("{}  {}", icon, text);
}

std::string key_text(std::string_view keys) {
  std::string text(keys);
  for (const auto& [arrow, icon] : key_icons) {
    // The search resumes where the replacement starts, so an icon must not contain its own arrow,
    // or the loop would never end.
    for (std::size_t at = 0; (at = text.find(arrow, at)) != text.npos;) text.replace(at, arrow.size(), icon);
  }
  return text;
}

gui::Response dim_label(gui::Ui& ui, std::string_view text) {
  return gui::label(ui, text, 12.5f, palette().dim);
}

void section_row(gui::Ui& ui, std::string_view icon, std::string_view title) {
  ui.row([&](gui::Ui& row) {
    row.painter().fill(row.take({4, 20}), 2, palette().accent);
    gui::label(row, with_icon(icon, title), gui::bold(15), palette().text);
  });
  ui.painter().fill(ui.take({ui.available_width(), 1}), veil(45, 30));
  ui.space(2);
}

void label_value_row(gui::Ui& ui, std::string_view label, std::string_view value) {
  ui.row([&](gui::Ui& row) {
    gui::label(row, fmt::format("{}:", label), {.color = palette().dim});
    gui::label(row, value, {.overflow = gui::Overflow::wrap});
  });
}

void song_tooltip_rows(gui::Ui& ui, const songdb::Song& song) {
  constexpr const char* none = "–";
  label_value_row(ui, tr("ชื่อเพลง"), song.title);
  label_value_row(ui, tr("ศิลปิน"), song.artist.empty() ? none : song.artist);
  label_value_row(ui, tr("รหัส"), song.id);
  // Only a missing key shows the dash; a key that is present but empty shows as empty.
  label_value_row(ui, tr("คีย์"), song.key.value_or(none));
  label_value_row(ui, tr("ไฟล์"), path::file_name(songdb::main_path(song.location)));
}

void preview_card(const gui::Painter& painter, gui::Vec2 center, std::string_view text, float size,
                  float wipe, float opacity) {
  // A default palette, not the current one, so the sample keeps its colours in every skin.
  constexpr Palette stock;
  const gui::TextLayout line = painter.layout(text, {size, gui::Family::lyrics});
  const gui::Rect rect = painter.text(center, gui::Anchor::center, line, stock.text2.faded(opacity));
  // The clip below is a little wider than the wipe, so without this return a wipe of 0 would still
  // show a sliver of the sung colour.
  if (wipe <= 0) return;
  const gui::Rect wiped = rect.with_width(wipe * rect.width()).expand({1, 0, 2, 2});
  // Repaints the same layout from the same corner, so the sung letters cover the unsung ones
  // exactly.
  painter.clipped(wiped).text(rect.min, line, stock.sung);
}

}  // namespace zov::player::ui
