// A text shaped and broken into rows: measured once, painted any number of times.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "zov_gui/geometry.h"

namespace zov::gui {

enum class Family : std::uint8_t { proportional, bold, monospace, lyrics };

// Written `14` for the proportional family, or `bold(14)`, `monospace(12)`, `{48, Family::lyrics}`.
struct Font {
  float size = 14;  // points to the em
  Family family = Family::proportional;

  constexpr Font() = default;
  constexpr Font(float size, Family family = Family::proportional) : size(size), family(family) {}
  constexpr bool operator==(const Font&) const = default;
};

constexpr Font bold(float size) {
  return {size, Family::bold};
}
constexpr Font monospace(float size) {
  return {size, Family::monospace};
}

struct TextOptions {
  float max_width = infinity;  // longer rows wrap between words, or else between clusters
  int max_rows = 0;            // what does not fit is replaced by an ellipsis; 0 for no limit
  Align align = Align::start;  // of the rows within the widest one

  constexpr bool operator==(const TextOptions&) const = default;
};

constexpr TextOptions wrapped(float width, Align align = Align::start) {
  return {.max_width = width, .align = align};
}
// One row, cut with an ellipsis.
constexpr TextOptions elided(float width) {
  return {.max_width = width, .max_rows = 1};
}

// A base character with its marks. Offsets are bytes of the text; x is from the layout's left edge.
struct TextCluster {
  std::uint32_t begin = 0;
  std::uint32_t end = 0;
  float left = 0;
  float right = 0;
};

struct TextRow {
  std::uint32_t begin = 0;  // bytes of the text, without the line break
  std::uint32_t end = 0;
  Rect rect;
  std::span<const TextCluster> clusters;
};

struct LayoutData;

// A cheap shared handle, made by Fonts::layout. It has no colour, and stays good for as long as it is kept.
class TextLayout {
 public:
  TextLayout();
  explicit TextLayout(std::shared_ptr<const LayoutData> data) : data_(std::move(data)) {}

  // Spaces at the ends count. An empty text is one row high.
  Vec2 size() const;
  float width() const { return size().x; }
  float height() const { return size().y; }
  // Of the first row, from the top.
  float baseline() const;
  const std::string& text() const;
  bool is_elided() const;
  // Whether a word wider than the rows had to be cut between its clusters.
  bool splits_word() const;
  std::span<const TextRow> rows() const;

  // The row that holds a caret at this byte offset.
  std::size_t row_of(std::size_t offset) const;
  // The caret before the cluster that holds this byte offset: no width, one row high.
  Rect caret(std::size_t offset) const;
  // The byte offset of the cluster edge nearest to a point.
  std::size_t offset_at(Vec2 point) const;

  const LayoutData& data() const { return *data_; }

 private:
  std::shared_ptr<const LayoutData> data_;
};

}  // namespace zov::gui
