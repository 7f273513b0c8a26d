#include "paint/contour.h"

#include <array>

#include "zov_base/numeric.h"

namespace zov::gui {
namespace {

constexpr float half_pixel = 0.5f;
constexpr float quarter_turn = full_turn / 4;

// The direction in which a corner between two edges moves when both move by one pixel.
Vec2 miter(Vec2 before, Vec2 after) {
  constexpr float longest = 2;
  const Vec2 middle = (before + after) / 2;
  if (middle.length() < 1e-3f) return after;
  return middle.normalized() * std::min(1 / middle.length(), longest);
}

}  // namespace

int steps_for_arc(float radius, float sweep) {
  // A chord over the angle a strays radius * a^2 / 8 from its arc.
  constexpr float tolerance = 0.08f;
  constexpr float most_steps = 256;
  return static_cast<int>(bounded(std::ceil(sweep * std::sqrt(radius / (8 * tolerance))), 2, most_steps));
}

Radius grown(Radius radius, float by) {
  const auto grow = [by](float corner) { return corner > 0 ? std::max(corner + by, 0.0f) : 0; };
  return {grow(radius.left_top), grow(radius.right_top), grow(radius.right_bottom), grow(radius.left_bottom)};
}

void Contour::set_rounded_rect(Rect rect, Radius radius, float reach) {
  const float largest = std::min(rect.width(), rect.height()) / 2;
  points_.clear();
  closed_ = true;
  add_corner(rect.right_bottom(), {1, 1}, bounded(radius.right_bottom, 0, largest), 0, reach);
  add_corner(rect.left_bottom(), {-1, 1}, bounded(radius.left_bottom, 0, largest), quarter_turn, reach);
  add_corner(rect.left_top(), {-1, -1}, bounded(radius.left_top, 0, largest), 2 * quarter_turn, reach);
  add_corner(rect.right_top(), {1, -1}, bounded(radius.right_top, 0, largest), 3 * quarter_turn, reach);
}

void Contour::add_corner(Vec2 corner, Vec2 outwards, float radius, float first_angle, float reach) {
  if (radius <= 0) {
    points_.push_back({corner, outwards});
    return;
  }
  const Vec2 center = corner - outwards * radius;
  const int steps = steps_for_arc(radius + reach, quarter_turn);
  for (int i = 0; i <= steps; ++i) {
    const auto normal = Vec2::angled(first_angle + quarter_turn * i / steps);
    points_.push_back({center + normal * radius, normal, radius, outwards});
  }
}

void Contour::set_ellipse(Vec2 center, Vec2 radii) {
  points_.clear();
  closed_ = true;
  const int steps = 4 * steps_for_arc(std::max(radii.x, radii.y), quarter_turn);
  for (int i = 0; i < steps; ++i) {
    const auto way = Vec2::angled(full_turn * i / steps);
    const auto normal = (way * Vec2{radii.y, radii.x}).normalized();
    points_.push_back({center + way * radii, normal, std::min(radii.x, radii.y)});
  }
}

void Contour::set_path(std::span<const Vec2> points, float scale, bool closed) {
  const auto coincide = [](Vec2 a, Vec2 b) { return distance(a, b) < 0.01f; };
  points_.clear();
  closed_ = closed;
  for (const auto point : points) {
    if (points_.empty() || !coincide(points_.back().pos, point * scale)) points_.push_back({point * scale});
  }
  if (points_.size() > 3 && coincide(points_.front().pos, points_.back().pos)) {
    points_.pop_back();
    closed_ = true;
  }
  if (points_.size() < 2) return points_.clear();
  set_normals();
  if (!closed_) soften_ends();
}

void Contour::set_normals() {
  const auto count = points_.size();
  const auto edge = [&](std::size_t i) { return points_[(i + 1) % count].pos - points_[i].pos; };
  float twice_area = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const Vec2 from_first = points_[i].pos - points_[0].pos;
    twice_area += from_first.x * edge(i).y - from_first.y * edge(i).x;
  }
  const float side = twice_area < 0 ? -1 : 1;
  const auto normal_of = [&](std::size_t i) { return Vec2{edge(i).y, -edge(i).x}.normalized() * side; };
  Vec2 before = normal_of(closed_ ? count - 1 : 0);
  for (std::size_t i = 0; i < count; ++i) {
    const Vec2 after = closed_ || i + 1 < count ? normal_of(i) : before;
    points_[i].normal = miter(before, after);
    before = after;
  }
}

void Contour::soften_ends() {
  const auto tip_beyond = [](Point& end, Vec2 neighbour) {
    const Vec2 outwards = (end.pos - neighbour).normalized();
    const Point tip{.pos = end.pos + outwards * half_pixel, .normal = end.normal, .is_faded_end = true};
    end.pos -= outwards * std::min(half_pixel, distance(end.pos, neighbour) / 2);
    return tip;
  };
  const auto head = tip_beyond(points_.front(), points_[1].pos);
  const auto tail = tip_beyond(points_.back(), points_[points_.size() - 2].pos);
  points_.insert(points_.begin(), head);
  points_.push_back(tail);
}

void Contour::fill(Mesh& mesh, Color color, float offset) const {
  if (!color.is_visible()) return;
  add_bands(mesh, std::array{Band{offset - half_pixel, color}, Band{offset + half_pixel, transparent}}, true);
}

void Contour::fill_soft(Mesh& mesh, Color color, float blur) const {
  std::array<Band, 7> bands;
  for (std::size_t i = 0; i < bands.size(); ++i) {
    const float t = static_cast<float>(i) / (bands.size() - 1);
    bands[i] = {(t - 0.5f) * blur, color.faded(1 - t * t * (3 - 2 * t))};
  }
  add_bands(mesh, bands, true);
}

void Contour::stroke(Mesh& mesh, Stroke stroke, float offset) const {
  if (!stroke.is_visible()) return;
  if (stroke.width <= 1) {  // nothing is thinner than a pixel, only fainter
    const std::array bands{Band{offset - 1, transparent}, Band{offset, stroke.color.faded(stroke.width)},
                           Band{offset + 1, transparent}};
    return add_bands(mesh, bands, false);
  }
  const float solid = stroke.width / 2 - half_pixel;
  const std::array bands{Band{offset - solid - 1, transparent}, Band{offset - solid, stroke.color},
                         Band{offset + solid, stroke.color}, Band{offset + solid + 1, transparent}};
  add_bands(mesh, bands, false);
}

void Contour::add_bands(Mesh& mesh, std::span<const Band> bands, bool solid_inside) const {
  const auto count = static_cast<std::uint32_t>(points_.size());
  if (count < 2) return;
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  for (const auto& band : bands) {
    for (const auto& point : points_) {
      const float along_normal = std::max(band.offset, -point.radius);
      const Vec2 pos =
          point.pos + point.normal * along_normal + point.corner_normal * (band.offset - along_normal);
      mesh.vertices.push_back({pos, point.is_faded_end ? transparent : band.color});
    }
  }
  for (std::uint32_t i = 2; solid_inside && i < count; ++i)
    mesh.add_triangle(first, first + i - 1, first + i);
  for (std::uint32_t band = 0; band + 1 < bands.size(); ++band) {
    const auto inner = first + band * count;
    for (std::uint32_t i = 0; i < (closed_ ? count : count - 1); ++i) {
      const auto next = i + 1 == count ? 0 : i + 1;
      mesh.add_quad(inner + i, inner + next, inner + count + next, inner + count + i);
    }
  }
}

}  // namespace zov::gui
