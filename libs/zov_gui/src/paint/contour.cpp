#include "paint/contour.h"

#include <array>
#include <atomic>
#include <memory>

#include "zov_base/numeric.h"

namespace zov::gui {
namespace {

constexpr float half_pixel = 0.5f;
constexpr float quarter_turn = full_turn / 4;
constexpr int most_arc_steps = 256;

// The direction in which a corner between two edges moves when both move by one pixel.
Vec2 miter(Vec2 before, Vec2 after) {
  constexpr float longest = 2;
  const Vec2 middle = (before + after) / 2;
  if (middle.length() < 1e-3f) return after;
  return middle.normalized() * std::min(1 / middle.length(), longest);
}

using KeptDirections = std::array<std::atomic<const Vec2*>, most_arc_steps + 1>;

// The first `count` of the directions `sweep * i / steps` from the positive x axis. Each set is worked out
// once, kept in `kept` at `slot`, for the whole program: a frame's corners and circles come in a few sizes,
// taken in turns, and working their points out again at each change took a sine and a cosine a point, in
// every frame.
std::span<const Vec2> directions(KeptDirections& kept, int slot, float sweep, int steps, std::size_t count) {
  auto& place = kept[static_cast<std::size_t>(slot)];
  const Vec2* found = place.load(std::memory_order_acquire);
  if (!found) {
    auto made = std::make_unique<Vec2[]>(count);
    for (std::size_t i = 0; i < count; ++i) made[i] = Vec2::angled(sweep * static_cast<int>(i) / steps);
    // Another thread may have made the same set meanwhile; the first one kept stays.
    if (place.compare_exchange_strong(found, made.get(), std::memory_order_acq_rel)) found = made.release();
  }
  return {found, count};
}

// The normals of a quarter arc cut into `steps`, both ends included.
std::span<const Vec2> quarter_arc(int steps) {
  static KeptDirections kept{};
  return directions(kept, steps, quarter_turn, steps, static_cast<std::size_t>(steps) + 1);
}

// A whole turn cut into four times `quarter_steps`, without the end that meets the start.
std::span<const Vec2> whole_turn(int quarter_steps) {
  static KeptDirections kept{};
  const int steps = 4 * quarter_steps;
  return directions(kept, quarter_steps, full_turn, steps, static_cast<std::size_t>(steps));
}

}  // namespace

int steps_for_arc(float radius, float sweep) {
  // A chord over the angle a strays radius * a^2 / 8 from its arc.
  constexpr float tolerance = 0.08f;
  return static_cast<int>(bounded(std::ceil(sweep * std::sqrt(radius / (8 * tolerance))), 2, most_arc_steps));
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
  add_corner(rect.left_bottom(), {-1, 1}, bounded(radius.left_bottom, 0, largest), 1, reach);
  add_corner(rect.left_top(), {-1, -1}, bounded(radius.left_top, 0, largest), 2, reach);
  add_corner(rect.right_top(), {1, -1}, bounded(radius.right_top, 0, largest), 3, reach);
}

void Contour::add_corner(Vec2 corner, Vec2 outwards, float radius, int turns, float reach) {
  if (radius <= 0) {
    points_.push_back({corner, outwards});
    return;
  }
  const Vec2 center = corner - outwards * radius;
  // A quarter turn takes (x, y) to (-y, x), exactly: one arc serves all four corners.
  const auto turned = [turns](Vec2 v) {
    switch (turns) {
      case 0: return v;
      case 1: return Vec2{-v.y, v.x};
      case 2: return Vec2{-v.x, -v.y};
      default: return Vec2{v.y, -v.x};
    }
  };
  const auto arc = quarter_arc(steps_for_arc(radius + reach, quarter_turn));
  const std::size_t at = points_.size();
  points_.resize(at + arc.size());
  for (std::size_t i = 0; i < arc.size(); ++i) {
    const auto normal = turned(arc[i]);
    points_[at + i] = {center + normal * radius, normal, radius, outwards};
  }
}

void Contour::set_ellipse(Vec2 center, Vec2 radii) {
  points_.clear();
  closed_ = true;
  for (const Vec2 way : whole_turn(steps_for_arc(std::max(radii.x, radii.y), quarter_turn))) {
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
  const auto band_count = static_cast<std::uint32_t>(bands.size());
  const std::uint32_t quads_per_band = closed_ ? count : count - 1;
  const std::uint32_t triangles = solid_inside ? count - 2 : 0;

  // Sized once and written in place: this is the innermost loop of tessellation.
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  Vertex* vertex = mesh.grow_vertices(band_count * count);
  for (const auto& band : bands) {
    for (const auto& point : points_) {
      const float along_normal = std::max(band.offset, -point.radius);
      const Vec2 pos =
          point.pos + point.normal * along_normal + point.corner_normal * (band.offset - along_normal);
      *vertex++ = {pos, point.is_faded_end ? transparent : band.color};
    }
  }
  std::uint32_t* index = mesh.grow_indices(3 * triangles + 6 * quads_per_band * (band_count - 1));
  for (std::uint32_t i = 2; i < triangles + 2; ++i) {
    *index++ = first;
    *index++ = first + i - 1;
    *index++ = first + i;
  }
  for (std::uint32_t band = 0; band + 1 < band_count; ++band) {
    const auto inner = first + band * count;
    const auto outer = inner + count;
    for (std::uint32_t i = 0; i < quads_per_band; ++i) {
      const auto next = i + 1 == count ? 0 : i + 1;
      index[0] = inner + i;
      index[1] = inner + next;
      index[2] = outer + next;
      index[3] = inner + i;
      index[4] = outer + next;
      index[5] = outer + i;
      index += 6;
    }
  }
}

}  // namespace zov::gui
