// What a painter records. Shapes stay in points and become triangles only when the frame is shown.
#pragma once

#include <variant>

#include "zov_gui/draw_list.h"
#include "zov_gui/painter.h"

namespace zov::gui {

struct BoxShape {
  Rect rect;
  Radius radius;
  Color fill;
  Stroke stroke;
  StrokeSide side;
};

struct ShadowShape {
  Rect rect;
  Radius radius;
  float blur;
  Color color;
};

struct GradientShape {
  Rect rect;
  Radius radius;
  int axis;
  Color from;
  Color to;
};

struct ImageShape {
  Rect rect;
  Radius radius;
  Rect uv;
  Color tint;
  Texture texture;
};

struct EllipseShape {
  Vec2 center;
  Vec2 radii;
  Color fill;
  Stroke stroke;
};

struct LineShape {
  Vec2 from;
  Vec2 to;
  Stroke stroke;
};

struct PathShape {
  std::vector<Vec2> points;
  bool closed;
  Color fill;
  Stroke stroke;
};

struct TextShape {
  Vec2 pos;
  TextLayout layout;
  Color color;
  float spread = 0;  // above 0 it is the text's outline
};

// A place in the order that is filled later.
struct ReservedShape {
  std::unique_ptr<DrawList> list;
};

struct Shape {
  Rect clip;
  std::variant<BoxShape, ShadowShape, GradientShape, ImageShape, EllipseShape, LineShape, PathShape,
               TextShape, Mesh, ReservedShape>
      kind;
};

}  // namespace zov::gui
