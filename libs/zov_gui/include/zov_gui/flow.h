// The arithmetic of layout: where the next item of a column or a row goes. Ui is its only user.
#pragma once

#include <cstdint>

#include "zov_gui/geometry.h"

namespace zov::gui {

struct GridColumns;

struct Flow {
  enum class Direction : std::uint8_t { down, right, left };

  Direction direction = Direction::down;
  Align align = Align::start;  // across the direction
  bool wrap = false;
  bool stretch = false;
  Rect bounds = {};
  // How far text may run past the right bound before it wraps: the room that a container which is sized by
  // its content may still grow into.
  float slack = 0;
  Vec2 cursor = {};
  Rect used = {};
  float line_height = 0;  // of a row: the band in which its items are aligned
  float least_line_height = 0;
  float tallest = 0;
  GridColumns* grid = nullptr;
  std::size_t cell = 0;

  static Flow column(Rect bounds, Align align = Align::start);
  static Flow row(Rect bounds, Direction direction, Align align, float least_height);

  bool is_row() const { return direction != Direction::down; }
  Rect available() const;
  // Where an item of this size goes. A wrapping row begins a new line for it when it must.
  Rect next(Vec2 size, Vec2 spacing);
  // Moves on past an item that lies in `rect`.
  void advance(Rect rect, Vec2 spacing);
  void skip(float amount);
  // The room that the whole takes in its parent.
  Vec2 extent() const;

  // A flow that goes on from the cursor, and how this one catches up with it.
  Flow fork() const;
  void join(const Flow& fork, Vec2 spacing);
};

}  // namespace zov::gui
