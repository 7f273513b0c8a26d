// The panel that shows the query and one hit at a time.
#include "app/app.h"
#include "config/settings.h"
#include "library/library.h"
#include "ui/kit.h"
#include "ui/overlay/quick/panel_parts.h"
#include "ui/overlay/quick/search_header.h"
#include "ui/overlay/song_look.h"

namespace zov::player::ui {
namespace {

constexpr float result_height = 64;
constexpr float adjust_height = 31;

// Gives its left edge.
float paint_badge(const gui::Painter& painter, gui::Vec2 right_center, const SongBadge& badge) {
  const gui::TextLayout text = painter.layout(badge.text, 16);
  const auto box = gui::Rect::anchored(right_center, gui::Anchor::right_center, {text.width() + 20, 28});
  painter.box(box, 2, badge.color.faded(0.18f), {1.5f, badge.color});
  painter.text(box.center(), gui::Anchor::center, text, badge.color);
  return box.left();
}

std::string why_no_hit(const App& app) {
  const Library& library = app.library;
  if (library.is_indexing_lyrics()) return std::string(tr("กำลังอ่านเนื้อเพลง… รอสักครู่"));
  if (library.is_scanning() || library.is_checking()) return std::string(tr("กำลังสแกนคลังเพลง…"));
  return app.search.query.empty() ? "" : not_found_text(app.search.query);
}

void paint_result(const gui::Painter& painter, const App& app, gui::Rect band, const songdb::Song* song) {
  painter.box(band, 0, band_fill(), rule());
  const std::string position =
      song ? fmt::format("{} / {}", selected_hit(app) + 1, app.library.hits.size()) : "0";
  gui::Rect room = band.shrink({14, 16, 0, 0});
  room.max.x =
      painter.text(room.right_center(), gui::Anchor::right_center, position, 16, palette().sung).left() - 12;
  if (!song) return paint_line(painter, room, why_no_hit(app), 22, palette().text);

  room.max.x = paint_badge(painter, room.right_center(), song_type_badge(*song)) - 10;
  paint_line(painter, room, fmt::format("{}   {}", song->id, song_line(*song)), 30,
             is_current_song(app, *song) ? palette().sung : title_color(*song));
}

struct AdjustCell {
  float width;
  std::string_view label = {};
  gui::Color color = {};
  std::string_view tooltip = {};  // in Thai; a cell without one is only a label
  SearchAction action = {};
};

// The key and the speed that the pick will start with.
std::optional<SearchAction> adjust_row(gui::Ui& ui, const SearchBox& box, gui::Rect band) {
  const Palette& colors = palette();
  const std::string key = fmt::format("{:+}", box.pick.key);
  const std::string speed = fmt::format("{}%", speed_percent(box.pick.speed));
  const bool key_changed = box.pick.key != 0;
  const bool speed_changed = box.is_speed_changed();
  const AdjustCell cells[] = {
      {44, tr("คีย์"), key_changed ? colors.sung : colors.dim, "กดเพื่อกลับเป็นคีย์เดิมของไฟล์",
       SearchAction::key_reset},
      {26, "−", colors.text, "ลดคีย์ (ลงทีละครึ่งเสียง)", SearchAction::key_down},
      {40, key, key_changed ? colors.sung : colors.text},
      {26, "+", colors.text, "เพิ่มคีย์ (ขึ้นทีละครึ่งเสียง)", SearchAction::key_up},
      {22},
      {70, tr("ความเร็ว"), speed_changed ? colors.sung : colors.dim, "กดเพื่อกลับเป็นความเร็วเดิมของไฟล์",
       SearchAction::speed_reset},
      {26, "−", colors.text, "ลดความเร็ว (ทีละ 1%)", SearchAction::speed_down},
      {48, speed, speed_changed ? colors.sung : colors.text},
      {26, "+", colors.text, "เพิ่มความเร็ว (ทีละ 1%)", SearchAction::speed_up},
  };

  const gui::Painter& painter = ui.painter();
  const gui::TextLayout label = painter.layout(tr("ปรับคีย์และความเร็วเพลงล่วงหน้า"), 13);
  painter.box(band.with_width(std::min(label.width() + 388, band.width())).expand({0, 0, rule().width, 0}), 0,
              band_fill(), rule());
  gui::Vec2 at = band.left_center() + gui::Vec2{12, 0};
  at.x = painter.text(at, gui::Anchor::left_center, label, colors.sung).right() + 16;

  std::optional<SearchAction> clicked;
  for (const AdjustCell& cell : cells) {
    const auto rect = gui::Rect::anchored(at, gui::Anchor::left_center, {cell.width, 24});
    if (overlay_button(ui, rect, cell.label, cell.color, tr(cell.tooltip))) clicked = cell.action;
    at.x = rect.right() + 2;
  }
  return clicked;
}

}  // namespace

std::optional<SearchAction> quick_search_panel(gui::Ui& ui, const App& app, float width,
                                               const std::optional<LyricPreview>& preview) {
  const songdb::Song* song = app.library.hit(selected_hit(app));
  const gui::Rect header = ui.take({width, search_header_height});
  std::optional<SearchAction> action = search_header(ui, app, header, preview);
  paint_result(ui.painter(), app, ui.take({width, result_height}), song);

  if (app.settings.ui.advanced) {
    if (const auto adjusted = adjust_row(ui, app.search, ui.take({width, adjust_height}))) action = adjusted;
  }
  if (song && app.search.show_details) {
    const std::vector<SongInfoRow> rows = song_info_rows(*song);
    paint_hint_rows(ui.painter(), ui.take({width, hint_rows_height(rows.size())}), rows);
  }
  return panel_close_button(ui, header) ? SearchAction::close : action;
}

}  // namespace zov::player::ui
