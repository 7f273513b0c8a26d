#include "zov_gui/table.h"

#include <numeric>

#include "layout/nest.h"
#include "zov_gui/icons.h"
#include "zov_gui/widgets.h"

namespace zov::gui {
namespace {

constexpr float sort_arrow_room = 18;  // points beside a header's title

using Sizing = TableColumn::Sizing;

// What the fitted columns needed in the frames so far, kept under the table's name.
struct Fitted {
  std::vector<float> widths;
  std::size_t rows = 0;  // of the table that they were measured in
};

float least_width(const TableColumn& column, float fitted) {
  switch (column.sizing) {
    case Sizing::fixed: return column.width;
    case Sizing::fraction: return column.min_width;
    case Sizing::fit:
      return std::clamp(fitted, column.min_width, std::max(column.min_width, column.max_width));
  }
  return 0;
}

void paint_header(Ui& ui, const Table& table, std::span<const float> widths, Rect header,
                  std::optional<std::size_t>& clicked, std::span<float> fitted) {
  const Style& style = ui.style();
  const Font font = bold(style.small_font.size + 1);
  const float padding = table.cell_padding;
  float left = header.left();
  for (std::size_t index = 0; index < table.columns.size(); ++index) {
    const TableColumn& column = table.columns[index];
    const Rect cell{{left, header.top()}, {left + widths[index], header.bottom()}};
    left = cell.right();
    const bool sorted = table.sort && table.sort->column == index;
    const TextLayout title = ui.painter().layout(column.title, font);
    fitted[index] = std::max(fitted[index], title.width() + 2 * padding + (sorted ? sort_arrow_room : 0));

    Response response =
        ui.interact(cell, ui.id("header").with(index), column.clickable ? Sense::click : Sense::hover);
    if (!column.tooltip.empty()) response = response.tooltip(column.tooltip);
    if (column.clickable) {
      response = response.cursor(Cursor::pointing_hand);
      if (response.hovered()) ui.painter().fill(cell, (response.held() ? style.pressed : style.hovered).fill);
      if (response.clicked()) clicked = index;
    }
    const Rect room = cell.shrink({padding, 0});
    const Painter clipped = ui.painter().clipped(cell);
    const bool at_end = column.align == Align::end;
    const float arrow = sorted ? sort_arrow_room : 0;
    const TextLayout fitted_title =
        ui.painter().layout(column.title, font, elided(std::max(room.width() - arrow, 0.0f)));
    const Rect text = clipped.text(at_end ? room.right_center() - Vec2{arrow, 0} : room.left_center(),
                                   at_end ? Anchor::right_center : Anchor::left_center, fitted_title,
                                   sorted ? style.text : style.weak_text);
    if (sorted) {
      const Vec2 spot = at_end ? Vec2{room.right() - arrow / 2, room.center().y}
                               : Vec2{text.right() + arrow / 2, room.center().y};
      clipped.text(spot, Anchor::center, table.sort->ascending ? icon::arrow_up : icon::arrow_down,
                   style.small_font, style.accent);
    }
  }
  ui.painter().hline(header.left(), header.right(), header.bottom() - 0.5f, style.separator);
}

void paint_row(Ui& ui, const Table& table, std::size_t row, const Response& response) {
  const Style& style = ui.style();
  const Rect rect = response.rect;
  if (table.striped && row % 2 == 1) ui.painter().fill(rect, style.stripe);
  if (table.selection && table.selection->contains(row)) {
    ui.painter().fill(rect, style.selection_fill);
  } else if (response.hovered()) {
    ui.painter().fill(rect, style.hovered.fill);
  }
}

TableResponse table_body(Ui& ui, Id id, const Table& table, TableCell cell, TableRowMenu row_menu) {
  Fitted& kept = ui.memory().at<Fitted>(id.with("fitted"));
  if (std::exchange(kept.rows, table.rows) != table.rows) kept.widths.clear();
  auto& fitted = kept.widths;
  fitted.resize(table.columns.size());
  const std::vector<float> widths = column_widths(table.columns, ui.available_width(), fitted);
  std::optional<std::size_t> header_clicked, row_clicked, row_activated;
  const float width = std::accumulate(widths.begin(), widths.end(), 0.0f);

  std::vector<float> measured(table.columns.size());
  const Rect header =
      ui.take({std::max(width, ui.available_width()), table.header_height.value_or(table.row_height)});
  paint_header(ui, table, widths, header, header_clicked, measured);

  Rows rows{.count = table.rows,
            .height = table.row_height,
            .gap = 0,
            .reveal = table.reveal,
            .scroll = table.scroll};
  rows.scroll.floating_bars = true;  // a lane for the bar would make the rows narrower than the header
  const Scrolled scrolled = scroll_rows(ui, id.with("rows"), rows, [&](Ui& line, std::size_t row) {
    const Response response = line.interact(line.max_rect(), line.id("row"), Sense::click);
    paint_row(line, table, row, response);
    if (response.clicked()) {
      if (table.selection) table.selection->click(row, line.input().pointer.primary.modifiers);
      row_clicked = row;
    }
    if (response.double_clicked()) row_activated = row;
    if (response.secondary_clicked() && table.selection && !table.selection->contains(row))
      table.selection->select_only(row);
    if (row_menu) response.context_menu([&](Ui& menu) { row_menu(menu, row); });

    float left = line.max_rect().left();
    for (std::size_t column = 0; column < table.columns.size(); ++column) {
      const Rect room =
          Rect{{left, line.max_rect().top()}, {left + widths[column], line.max_rect().bottom()}};
      left = room.right();
      const Rect inside = room.shrink({table.cell_padding, 0});
      if (inside.width() <= 0) continue;
      const bool at_end = table.columns[column].align == Align::end;
      Response used = response;
      line.scope(column, [&](Ui& scoped) {
        used = scoped.place(inside, {.from_right = at_end}, [&](Ui& content) {
          content.clip_to(inside);
          cell(content, row, column);
        });
      });
      measured[column] = std::max(measured[column], used.rect.width() + 2 * table.cell_padding);
    }
  });

  // A fitted column grows with the widest cell built so far, and shrinks only once the number of rows
  // changes.
  bool grew = false;
  for (std::size_t column = 0; column < table.columns.size(); ++column) {
    if (table.columns[column].sizing != Sizing::fit || measured[column] <= fitted[column] + 0.5f) continue;
    fitted[column] = measured[column];
    grew = true;
  }
  if (grew) ui.ctx().request_repaint();
  return {ui.interact(header.unite(scrolled.viewport), id.with("whole"), Sense::hover), header_clicked,
          row_clicked, row_activated, widths};
}

}  // namespace

void TableSelection::click(std::size_t row, Modifiers modifiers) {
  if (modifiers.shift && anchor_) {
    if (!modifiers.ctrl) rows_.clear();
    for (std::size_t each = std::min(row, *anchor_); each <= std::max(row, *anchor_); ++each)
      rows_.insert(each);
    return;
  }
  if (modifiers.ctrl) {
    if (!rows_.erase(row)) rows_.insert(row);
    anchor_ = row;
    return;
  }
  select_only(row);
}

void TableSelection::select_only(std::size_t row) {
  rows_ = {row};
  anchor_ = row;
}

void TableSelection::clear() {
  rows_.clear();
  anchor_.reset();
}

void TableSelection::keep_within(std::size_t count) {
  rows_.erase(rows_.lower_bound(count), rows_.end());
  if (anchor_ >= count) anchor_.reset();
}

std::vector<float> column_widths(std::span<const TableColumn> columns, float width,
                                 std::span<const float> fitted) {
  std::vector<float> widths(columns.size());
  std::vector<bool> settled(columns.size());
  float room = width;
  for (std::size_t index = 0; index < columns.size(); ++index) {
    widths[index] = least_width(columns[index], index < fitted.size() ? fitted[index] : 0);
    settled[index] = columns[index].sizing != Sizing::fraction;
    if (settled[index]) room -= widths[index];
  }
  // The fractions share what the others leave. One whose share would be less than its least width keeps that
  // instead, and the rest is shared again among the others.
  for (bool again = true; again;) {
    again = false;
    float weights = 0;
    for (std::size_t index = 0; index < columns.size(); ++index) {
      if (!settled[index]) weights += std::max(columns[index].width, 0.0f);
    }
    for (std::size_t index = 0; index < columns.size(); ++index) {
      if (settled[index]) continue;
      const float weight = std::max(columns[index].width, 0.0f);
      const float share = weights > 0 ? std::max(room, 0.0f) * weight / weights : 0;
      if (share >= columns[index].min_width) {
        widths[index] = share;
        continue;
      }
      widths[index] = columns[index].min_width;
      settled[index] = true;
      room -= widths[index];
      again = true;
      break;
    }
  }
  return widths;
}

TableResponse table(Ui& ui, Id name, const Table& table, TableCell cell) {
  return gui::table(ui, name, table, cell, {});
}

TableResponse table(Ui& outer, Id name, const Table& table, TableCell cell, TableRowMenu row_menu) {
  std::optional<TableResponse> shown;
  outer.scope([&](Ui& ui) {
    // The header and the rows touch.
    UiAccess::set_own_spacing(ui, {ui.spacing().x, 0});
    shown = table_body(ui, ui.id(name), table, cell, row_menu);
  });
  return std::move(*shown);
}

}  // namespace zov::gui
