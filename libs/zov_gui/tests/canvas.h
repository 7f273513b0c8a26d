// A painter on a small picture, for tests that look at pixels.
#pragma once

#include <array>
#include <ostream>

#include "zov_gui/draw_list.h"
#include "zov_gui/fonts.h"
#include "zov_gui/painter.h"

namespace zov::gui {

inline void PrintTo(Color color, std::ostream* out) {
  *out << fmt::format("({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

struct Canvas {
  Vec2 size{100, 100};
  float pixels_per_point = 1;
  Fonts fonts;
  DrawList list;
  Painter painter{list, fonts};

  DrawData triangles() {
    return tessellate(std::array<const DrawList*, 1>{&list}, fonts, size, pixels_per_point);
  }
  Image picture() { return rasterise(triangles(), transparent); }

  // How many pixels' worth of paint there is.
  float ink() {
    double sum = 0;
    for (const auto pixel : picture().pixels) sum += pixel.a;
    return static_cast<float>(sum / 255);
  }
};

}  // namespace zov::gui
