// A grid's columns are as wide as their widest cell was in the frame before.
#pragma once

#include <span>
#include <vector>

#include "zov_gui/geometry.h"

namespace zov::gui {

struct GridColumns {
  std::span<const float> before;
  std::vector<float> now;
  Vec2 spacing;
  float min_width = 0;
  bool striped = false;
  std::size_t rows = 0;

  // Notes a cell's width, and gives its column's.
  float fit(std::size_t column, float width) {
    if (now.size() <= column) now.resize(column + 1, min_width);
    now[column] = std::max(now[column], std::ceil(width));
    return std::max(now[column], column < before.size() ? before[column] : 0);
  }
};

}  // namespace zov::gui
