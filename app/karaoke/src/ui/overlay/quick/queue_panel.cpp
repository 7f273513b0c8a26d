// The panel that lists the queue as a table, a few entries at a time.
#include "app/app.h"
#include "ui/kit.h"
#include "ui/overlay/hints.h"
#include "ui/overlay/quick/panel_parts.h"
#include "ui/overlay/quick/panels.h"
#include "ui/overlay/song_look.h"

namespace zov::player::ui {
namespace {

// The most rows drawn at once; a longer queue is seen through a window that follows the selection.
constexpr std::size_t rows_in_view = 5;
constexpr float header_height = 34;
constexpr float row_height = 44;
constexpr float hints_height = 30;

// The order is that of the table from left to right, and `cell_of` uses the value as an index into
// its edges, so a change here needs the same change there.
enum class Column { number, code, song, type, manage };

struct ColumnHead {
  Column column;
  std::string_view caption;
};

constexpr ColumnHead column_heads[] = {
    {Column::number, "ที่"},    {Column::code, "รหัส"},     {Column::song, "รายละเอียด"},
    {Column::type, "ประเภท"}, {Column::manage, "จัดการ"},
};

constexpr KeyHint key_hints[] = {
    {"↑↓", "เลือก"}, {"↵", "ร้องเลย"}, {"Del", "เอาออก"}, {"Alt ↑↓", "เลื่อน"}, {"← →", "ผลค้นหา"}, {"Esc", "ปิด"},
};

constexpr float cell_inset = 12;
constexpr float least_code_width = 76;

// The code column is as wide as the longest code in view, up to a quarter of the table, so that a code, which
// is what the singer types, is never cut.
float code_width(const gui::Painter& painter, const PlayQueue& queue, std::size_t first, std::size_t end,
                 float table_width) {
  // The heading is measured too, so it counts when the queue is empty and the loop runs over
  // nothing.
  float widest = painter.measure(tr("รหัส"), 16).x;
  for (std::size_t place = first; place < end; ++place)
    widest = std::max(widest, painter.measure(queue.songs[place].id, 20).x);
  // In a table 600 wide, a code of 100 gives 124, and one of 140 gives 164, held to 150. Below a
  // width of 304 a quarter is less than the least width; the inner max then keeps the upper bound
  // from falling under the lower, which `std::clamp` does not allow.
  return std::clamp(widest + 2 * cell_inset, least_code_width, std::max(least_code_width, table_width / 4));
}

gui::Rect cell_of(gui::Rect row, Column column, float code_width) {
  const float code_left = row.left() + 64;
  // Six edges bound five columns, each ending where the next begins. The last two have fixed
  // widths and the song gets what is left: in a row 800 wide with codes of 100, the edges are 0,
  // 64, 164, 540, 630 and 800.
  const float edges[] = {row.left(),        code_left,         code_left + code_width,
                         row.right() - 260, row.right() - 170, row.right()};
  const auto index = static_cast<std::size_t>(column);
  return row.with_left(edges[index]).with_right(edges[index + 1]);
}

// A text longer than its cell ends in an ellipsis.
void paint_cell(const gui::Painter& painter, gui::Rect cell, std::string_view text, float size,
                gui::Color color) {
  const gui::Rect room = cell.shrink({cell_inset, 0, 6, 0});
  // In a narrow table the song's right edge can fall left of its left edge, which makes the width
  // negative; the layout is then given 0 instead.
  painter.clipped(cell).text(room.left_center(), gui::Anchor::left_center,
                             painter.layout(text, size, gui::elided(std::max(room.width(), 0.0f))), color);
}

std::string entry_line(const PlayQueue& queue, const songdb::Song& song) {
  // Looked up by the song's uid and not by its place, so a song that is queued twice shows the
  // same key and speed on both rows. A song with no such record shows its plain line.
  const auto booked = queue.queued_key_speed.find(song.uid);
  if (booked == queue.queued_key_speed.end()) return song_line(song);
  const auto [key, speed] = booked->second;
  return song_line(song) + trf("   [คีย์ {} · {}%]", fmt::format("{:+}", key), speed_percent(speed));
}

void paint_entry(const gui::Painter& painter, gui::Rect row, float codes, const PlayQueue& queue,
                 std::size_t place) {
  const songdb::Song& song = queue.songs[place];
  const SongBadge badge = song_type_badge(song);
  const auto cell = [&](Column column) { return cell_of(row, column, codes); };
  // Places count from 0 and are shown from 1 with two digits: place 0 reads 01, place 11 reads 12.
  paint_cell(painter, cell(Column::number), fmt::format("{:02}", place + 1), 20, palette().text);
  paint_cell(painter, cell(Column::code), song.id, 20, palette().text);
  paint_cell(painter, cell(Column::song), entry_line(queue, song), 20, title_color(song));
  paint_cell(painter, cell(Column::type), badge.text, 16, badge.color);
}

struct EntryButton {
  QueueRowAction action;
  std::string_view icon;
  std::string_view tooltip;
  bool enabled = true;
};

std::optional<QueueRowAction> entry_buttons(gui::Ui& ui, gui::Rect cell, bool is_first, bool is_last) {
  // The first entry cannot go up and the last cannot go down; a lone entry can do neither. Such a
  // button stays in its place, dimmed, so the others do not shift.
  const EntryButton buttons[] = {
      {QueueRowAction::sing_now, icon::play, "ร้องเพลงนี้เลย"},
      {QueueRowAction::move_up, icon::arrow_up, "เลื่อนขึ้นในคิว", !is_first},
      {QueueRowAction::move_down, icon::arrow_down, "เลื่อนลงในคิว", !is_last},
      {QueueRowAction::remove, icon::close, "เอาเพลงนี้ออกจากคิว"},
  };
  std::optional<QueueRowAction> clicked;
  // Four buttons of 32, set 38 apart from an offset of 9, end at 9 + 114 + 32 = 155, inside the
  // column's 170.
  gui::Rect rect = cell.place({32, 32}, gui::Anchor::left_center).translate({9, 0});
  for (const EntryButton& button : buttons) {
    if (overlay_button(ui, rect, button.icon, button.enabled ? palette().text : palette().dim,
                       button.enabled ? tr(button.tooltip) : "")) {
      clicked = button.action;
    }
    rect = rect.translate({38, 0});
  }
  return clicked;
}

std::optional<QueueRowAction> entry_row(gui::Ui& ui, const App& app, gui::Rect row, float codes,
                                        std::size_t place) {
  const gui::Response response =
      ui.interact(row, gui::Sense::click).tooltip(tr("คลิกเพื่อเลือกเพลงนี้ · ดับเบิลคลิกเพื่อร้องเพลงนี้เลย"));
  const gui::Color idle = mix_color(band_fill(), palette().accent, response.hovered() ? 0.25f : 0);
  ui.painter().fill(row, place == selected_entry(app) ? palette().accent.faded(0.55f) : idle);
  paint_entry(ui.painter(), row, codes, app.queue, place);

  const auto action =
      entry_buttons(ui, cell_of(row, Column::manage, codes), place == 0, place + 1 == app.queue.songs.size());
  // The order settles which report wins. A double click comes first, so it sings even if it also
  // counts as a click; then a click on the row selects, and only without either does a button's
  // action pass through.
  if (response.double_clicked()) return QueueRowAction::sing_now;
  return response.clicked() ? QueueRowAction::select : action;
}

struct InView {
  std::size_t first = 0;
  std::size_t end = 0;
};

InView rows_shown(const App& app) {
  const std::size_t selected = selected_entry(app);
  // Keeps the selection in view, on the last row once it is past the fifth entry: selected 2 shows
  // places 0 to 2 and on to 4, selected 7 shows 3 to 7. Taking the min before subtracting keeps
  // the unsigned value from wrapping below 0.
  const std::size_t first = selected - std::min(selected, rows_in_view - 1);
  return {first, std::min(first + rows_in_view, app.queue.songs.size())};
}

QueueReport entry_rows(gui::Ui& ui, const App& app, gui::Rect list, float codes) {
  const std::size_t selected = selected_entry(app);
  const auto [first, end] = rows_shown(app);

  QueueReport report;
  gui::Rect row = list.with_height(row_height);
  for (std::size_t place = first; place < end; ++place, row = row.translate({0, row_height})) {
    // `place` is the index in the whole queue, not the row on screen, so the caller can act on it
    // directly. A frame carries one report, and a later one replaces an earlier one.
    if (const auto action = entry_row(ui, app, row, codes, place)) report = {action, place};
    // Painted after the row, whose fill would cover it. The first row has none, as the grid draws
    // the line under the header.
    if (place > first) ui.painter().hline(row.left(), row.right(), row.top(), rule());
  }
  // The wheel is consumed only with the pointer over the list, so elsewhere it is left for others.
  // It moves the selection by one entry a frame however far it turned.
  const float wheel = ui.contains_pointer(list) ? ui.input().consume_wheel().y : 0;
  if (wheel < 0) report = {QueueRowAction::select, selected + 1};
  // The test for the first entry is needed because the place is unsigned: one less than 0 would be
  // a huge number.
  if (wheel > 0 && selected > 0) report = {QueueRowAction::select, selected - 1};
  return report;
}

// The column rules reach down to `rules_end`.
void paint_grid(const gui::Painter& painter, gui::Rect table, float codes, float rules_end) {
  const gui::Rect header = table.with_height(header_height);
  painter.fill(header, header_fill());
  for (const auto& [column, caption] : column_heads) {
    paint_cell(painter, cell_of(header, column, codes), tr(caption), 16, palette().sung);
    // The first column needs no rule, since the table's outline already runs along its left edge.
    if (column != Column::number)
      painter.vline(cell_of(table, column, codes).left(), table.top(), rules_end, rule());
  }
  painter.hline(table.left(), table.right(), header.bottom(), rule());
  painter.outline(table, 0, rule());
}

void paint_footer(const gui::Painter& painter, const App& app, gui::Rect band) {
  const std::size_t count = app.queue.songs.size();
  // A queue that fits in view shows its total; a longer one shows the position, as in 7 / 12,
  // since part of it is out of sight.
  const std::string tally =
      count > rows_in_view ? fmt::format("{} / {}", selected_entry(app) + 1, count) : trn("{} เพลง", count);
  const gui::Rect room = band.shrink({14, 16, 0, 0});
  const gui::Rect taken =
      painter.text(room.right_center(), gui::Anchor::right_center, tally, 13, palette().sung);
  // The tally is painted first because its left edge sets where the hints are cut off, 8 before
  // it.
  paint_key_hints(painter.clipped(band.with_right(taken.left() - 8)), room.left_center(), key_hints, 14);
}

}  // namespace

QueueReport quick_queue_panel(gui::Ui& ui, const App& app, float width) {
  const std::size_t count = app.queue.songs.size();
  // An empty queue still gets the height of one row, for the message. Three entries make a table
  // of 34 + 132 = 166, and anything from five up makes 254.
  const auto rows = static_cast<float>(std::clamp<std::size_t>(count, 1, rows_in_view));
  const gui::Rect table = ui.take({width, header_height + rows * row_height});
  const gui::Rect list = table.with_top(table.top() + header_height);

  // Worked out here for the code column and again in `entry_rows`. Both read the same unchanged
  // app, so the width fits just the rows that are drawn.
  const auto [first, end] = rows_shown(app);
  const float codes = code_width(ui.painter(), app.queue, first, end, width);
  QueueReport report = entry_rows(ui, app, list, codes);
  if (count == 0) {
    ui.painter().fill(list, band_fill());
    paint_line(ui.painter(), list.shrink({14, 0}), tr("คิวว่าง — พิมพ์ชื่อเพลงแล้วกด Enter เพื่อจอง"), 18,
               palette().sung);
  }
  // Painted after the rows so that the lines lie over their fills. In an empty queue the column
  // rules stop at the header, or they would cut through the message.
  paint_grid(ui.painter(), table, codes, count == 0 ? list.top() : list.bottom());
  paint_footer(ui.painter(), app, ui.take({width, hints_height}));
  report.close = panel_close_button(ui, table);
  return report;
}

}  // namespace zov::player::ui
