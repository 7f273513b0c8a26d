// What one layer painted in a frame, and the triangles that a window's layers become.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "zov_gui/mesh.h"

namespace zov::gui {

class Fonts;
struct Shape;

// Painters point at their list, so it neither copies nor moves.
class DrawList {
 public:
  DrawList();
  DrawList(const DrawList&) = delete;
  ~DrawList();

  void clear();
  std::size_t size() const;
  // Moves the shapes from index `first` on, with their clips.
  void translate(Vec2 by, std::size_t first = 0);

  // Every text in paint order, with its rectangle and its clip: how a test reads the screen.
  struct PaintedText {
    std::string_view text;
    Rect rect;
    Rect clip;
    Color color;
    bool elided = false;       // cut short with an ellipsis
    bool splits_word = false;  // wrapped inside a word
  };
  std::vector<PaintedText> texts() const;

  void add(Shape shape);
  std::span<const Shape> shapes() const;

 private:
  std::vector<Shape> shapes_;
};

struct PixelRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  bool operator==(const PixelRect&) const = default;
};

// One draw call. Positions are pixels.
struct Batch {
  PixelRect clip;
  Mesh mesh;
};

struct DrawData {
  int width = 0;  // pixels
  int height = 0;
  std::vector<Batch> batches;
};

// The layers, lowest first, on a window of `size` points.
DrawData tessellate(std::span<const DrawList* const> layers, Fonts& fonts, Vec2 size, float pixels_per_point);
// Into the frame before, whose lists keep what they had taken: a frame of every 60th of a second then needs
// no new memory.
void tessellate(std::span<const DrawList* const> layers, Fonts& fonts, Vec2 size, float pixels_per_point,
                DrawData& frame);

// Draws without a graphics card, as a renderer would.
Image rasterise(const DrawData& frame, Color background = black);

}  // namespace zov::gui
