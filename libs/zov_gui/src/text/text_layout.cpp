/*
 * Answers questions about a finished layout, mapping byte offsets to carets and points back to
 * offsets. The look-ups rely on there being at least one row, which is why even the default layout
 * has one.
 */
#include "zov_gui/text_layout.h"

#include "text/layout_data.h"

namespace zov::gui {

TextLayout::TextLayout() {
  static const auto empty = std::make_shared<const LayoutData>(LayoutData{.rows = {TextRow{}}});
  data_ = empty;
}

Vec2 TextLayout::size() const {
  return data_->size;
}

float TextLayout::baseline() const {
  return data_->baseline;
}

const std::string& TextLayout::text() const {
  return data_->text;
}

bool TextLayout::is_elided() const {
  return data_->is_elided;
}

bool TextLayout::splits_word() const {
  return data_->splits_word;
}

std::span<const TextRow> TextLayout::rows() const {
  return data_->rows;
}

std::size_t TextLayout::row_of(std::size_t offset) const {
  const auto& rows = data_->rows;
  // Finds the last row that begins at or before the offset, so the offset where a row wraps
  // belongs to the next row.
  return std::ranges::partition_point(rows, [&](const TextRow& row) { return row.begin <= offset; }) -
         rows.begin() - 1;
}

Rect TextLayout::caret(std::size_t offset) const {
  const auto& row = rows()[row_of(offset)];
  float x = row.rect.left();
  for (const auto& cluster : row.clusters) {
    // An offset inside a cluster gives the cluster's left edge: with clusters of bytes 0–1 and
    // 1–4, offset 2 lands after the first.
    if (cluster.end <= offset) x = cluster.right;
  }
  return row.rect.with_left(x).with_right(x);
}

std::size_t TextLayout::offset_at(Vec2 point) const {
  const auto& rows = data_->rows;
  // The last row is left out of the search, so points below the text fall on it.
  const auto row = std::partition_point(rows.begin(), rows.end() - 1,
                                        [&](const TextRow& above) { return above.rect.bottom() <= point.y; });
  for (const auto& cluster : row->clusters) {
    if (point.x < (cluster.left + cluster.right) / 2) return cluster.begin;
  }
  // The end of a wrapped row is the start of the next, where the caret would jump to.
  const bool wraps = row + 1 != rows.end() && row[1].begin == row->end;
  return wraps ? row->clusters.back().begin : row->end;
}

}  // namespace zov::gui
