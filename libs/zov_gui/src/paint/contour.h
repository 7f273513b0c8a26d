// Anti-aliased triangles, in pixels. An edge is a band one pixel wide that fades to nothing, so a shape is a
// few copies of its contour, each pushed outwards by some distance and given one colour.
#pragma once

#include "zov_gui/mesh.h"

namespace zov::gui {

// How many straight steps make an arc look round.
int steps_for_arc(float radius, float sweep);
// The radii of a rectangle that grew on every side. Sharp corners stay sharp.
Radius grown(Radius radius, float by);

class Contour {
 public:
  // `reach` is how far outwards the contour will be pushed; it decides how finely corners are cut.
  void set_rounded_rect(Rect rect, Radius radius, float reach = 0);
  void set_ellipse(Vec2 center, Vec2 radii);
  void set_path(std::span<const Vec2> points, float scale, bool closed);

  // Convex contours only. `offset` moves the edge outwards.
  void fill(Mesh& mesh, Color color, float offset = 0) const;
  // As `fill`, with an edge that fades over `blur` pixels.
  void fill_soft(Mesh& mesh, Color color, float blur) const;
  // `offset` is where the middle of the line lies.
  void stroke(Mesh& mesh, Stroke stroke, float offset = 0) const;

 private:
  struct Point {
    Vec2 pos;
    Vec2 normal;              // outwards; longer than 1 at a corner
    float radius = infinity;  // of its curve: pushed further inwards than this, the point turns into a corner
    Vec2 corner_normal{};     // and then moves this way
    bool is_faded_end = false;  // the soft tip of an open line
  };
  struct Band {
    float offset;
    Color color;
  };

  // `turns` counts the quarter turns from the bottom right corner, clockwise on the screen.
  void add_corner(Vec2 corner, Vec2 outwards, float radius, int turns, float reach);
  void set_normals();
  void soften_ends();
  void add_bands(Mesh& mesh, std::span<const Band> bands, bool solid_inside) const;

  std::vector<Point> points_;
  bool closed_ = true;
};

}  // namespace zov::gui
