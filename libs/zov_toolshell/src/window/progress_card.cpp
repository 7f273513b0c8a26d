/*
 * Draws the card that shows how far a run has come: a status row, a bar and a tile for each
 * counted kind. All of it is read afresh from the batch's report in each frame, and nothing is
 * written back.
 */
#include "window/run_cards.h"

namespace zov::toolshell {
namespace {

// What a tile shows besides its number. The number is looked up by `kind` when the card is drawn.
struct Tile {
  RowKind kind;
  std::string_view title;
  gui::Color color;
  std::string_view tooltip;
};

std::string status_line(const Report& report) {
  // Until a total is known there is nothing to count against, so the status stands alone. Later it
  // reads like "status  (3/12)".
  if (report.total == 0) return report.status;
  return fmt::format("{}  ({}/{})", report.status, report.done, report.total);
}

// Painted, since a right-aligned label would trail its ever-changing text by a frame.
void status_row(gui::Ui& ui, const Batch& batch) {
  const gui::Rect row = ui.take({ui.available_width(), ui.style().row_height});
  // The status is painted first, because the rectangle it filled decides how much room the text on
  // the left has.
  const gui::Rect status =
      ui.painter().text(row.right_center(), gui::Anchor::right_center, status_line(batch.report), 13,
                        batch.is_running() ? color::orange : color::muted);
  const std::string_view current = batch.report.current;
  // With the row starting at 0, the status at 500 and a spacing of 8, the text is cut to 492 and
  // cannot run into the status. A dash keeps the place when the run is at nothing.
  ui.painter().text(row.left_center(), gui::Anchor::left_center, current.empty() ? "—" : current,
                    gui::bold(14), color::text, gui::elided(status.left() - row.left() - ui.spacing().x));
}

void progress_bar(gui::Ui& ui, const Report& report) {
  constexpr float height = 12;
  const gui::Rect bar = ui.take({ui.available_width(), height});
  ui.painter().fill(bar, height / 2, color::well);
  // Keeps the division below from a total of zero, and leaves an empty bar unpainted.
  if (report.total == 0 || report.done == 0) return;
  // `done` grows with every finished item, whatever total was announced. 5 of 4 would give 1.25,
  // and the cap keeps the bar inside its well.
  const float fraction = std::min(static_cast<float>(report.done) / static_cast<float>(report.total), 1.0f);
  ui.painter().fill(bar.with_width(fraction * bar.width()), height / 2, color::orange);
}

void stat_tile(gui::Ui& ui, const Tile& tile, std::size_t count) {
  const gui::Rect rect = ui.allocate({ui.available_width(), 66}).tooltip(tile.tooltip).rect;
  const gui::Painter& painter = ui.painter();
  painter.box(rect, 10, color::well, thin_outline);
  painter.text(rect.left_top() + gui::Vec2{14, 10}, gui::Anchor::left_top, tile.title, 12, color::muted);
  // Offsets count downwards, so -8 lifts the number off the lower edge.
  painter.text(rect.left_bottom() + gui::Vec2{14, -8}, gui::Anchor::left_bottom, std::to_string(count),
               gui::bold(26), tile.color);
}

}  // namespace

void progress_card(gui::Ui& ui, const ConverterPage& page) {
  const Report& report = page.batch.report;
  // The order here is only the order on screen, since each count is found by its kind. A tile for
  // information would make Report::count throw, as that kind has no counter.
  const Tile tiles[counted_kinds] = {
      {RowKind::success, "สำเร็จ", color::green, page.texts.success_tooltip},
      {RowKind::skipped, "ข้าม (มีแล้ว)", color::text, page.texts.skipped_tooltip},
      {RowKind::incomplete, "ไฟล์ไม่ครบ", color::orange, page.texts.incomplete_tooltip},
      {RowKind::error, "ผิดพลาด", color::red, "อ่านหรือเขียนไฟล์ไม่ได้ ดูรายละเอียดในรายงานด้านล่าง"},
  };
  card(ui, "ความคืบหน้า", [&](gui::Ui& inside) {
    status_row(inside, page.batch);
    progress_bar(inside, report);
    inside.space(6);
    inside.columns(counted_kinds, [&](gui::Ui& column, int index) {
      stat_tile(column, tiles[index], report.count(tiles[index].kind));
    });
  });
}

}  // namespace zov::toolshell
