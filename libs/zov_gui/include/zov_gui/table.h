// A table: a header row over rows of any number, of which only those in view are built, all sharing the
// header's column widths. The caller keeps the data, the sort order and the selection; the table tells what
// the user did to them.
#pragma once

#include <set>

#include "zov_gui/containers.h"

namespace zov::gui {

struct TableColumn {
  enum class Sizing : std::uint8_t {
    fixed,     // `width` points
    fraction,  // a share of what the others leave, by the weight `width`, never less than `min_width`
    // As wide as the widest header or cell built since the number of rows last changed, but within
    // `min_width` and `max_width`.
    fit,
  };

  std::string_view title = {};
  Sizing sizing = Sizing::fraction;
  float width = 1;
  float min_width = 0;
  float max_width = infinity;
  Align align = Align::start;  // or `end`, for numbers
  bool clickable = true;       // the header cell is a button
  std::string_view tooltip = {};

  static constexpr TableColumn fixed(std::string_view title, float points) {
    return {.title = title, .sizing = Sizing::fixed, .width = points};
  }
  static constexpr TableColumn fraction(std::string_view title, float weight = 1, float min_width = 0) {
    return {.title = title, .sizing = Sizing::fraction, .width = weight, .min_width = min_width};
  }
  static constexpr TableColumn fit(std::string_view title, float max_width = infinity) {
    return {.title = title, .sizing = Sizing::fit, .width = 0, .max_width = max_width};
  }
};

// Which column the rows are sorted by, for the header's arrow.
struct TableSort {
  std::size_t column = 0;
  bool ascending = true;

  // What a click on a header cell makes of it: the same column turns round, another starts ascending.
  TableSort clicked(std::size_t header) const { return {header, header == column ? !ascending : true}; }
};

// The rows that are selected. A click selects one row, Ctrl adds or takes away one, Shift a run from the
// last row clicked.
class TableSelection {
 public:
  bool contains(std::size_t row) const { return rows_.contains(row); }
  const std::set<std::size_t>& rows() const { return rows_; }
  std::optional<std::size_t> anchor() const { return anchor_; }
  bool empty() const { return rows_.empty(); }

  void click(std::size_t row, Modifiers modifiers);
  void select_only(std::size_t row);
  void clear();
  // Forgets rows past the end after the list has shrunk.
  void keep_within(std::size_t count);

 private:
  std::set<std::size_t> rows_;
  std::optional<std::size_t> anchor_;
};

struct Table {
  std::span<const TableColumn> columns;
  std::size_t rows = 0;
  float row_height = 28;
  std::optional<float> header_height = {};  // the row height unless given
  std::optional<TableSort> sort = {};
  TableSelection* selection = nullptr;  // without one, clicks select nothing
  bool striped = true;
  float cell_padding = 8;                  // points at both ends of each cell
  std::optional<std::size_t> reveal = {};  // scrolls this row into view
  Scroll scroll = {};                      // its bars always float over the rows
};

struct TableResponse {
  Response response;                          // of the whole table
  std::optional<std::size_t> header_clicked;  // the column whose header cell was clicked
  std::optional<std::size_t> row_clicked;     // after the selection has taken the click
  std::optional<std::size_t> row_activated;   // double-clicked
  std::vector<float> widths;                  // of the columns, in points
};

using TableCell = FunctionRef<void(Ui& cell, std::size_t row, std::size_t column)>;
using TableRowMenu = FunctionRef<void(Ui& menu, std::size_t row)>;

// Each cell is a row of its column's width, clipped to it, in which `cell` lays out what it likes. A
// secondary click on a row selects it, unless it is already among the selected, and opens `row_menu`.
TableResponse table(Ui& ui, Id name, const Table& table, TableCell cell);
TableResponse table(Ui& ui, Id name, const Table& table, TableCell cell, TableRowMenu row_menu);

// The widths that the columns get in `width` points, given what the fitted ones need.
std::vector<float> column_widths(std::span<const TableColumn> columns, float width,
                                 std::span<const float> fitted);

}  // namespace zov::gui
