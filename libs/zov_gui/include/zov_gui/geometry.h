// Positions, sizes and rectangles, in points, with y growing downwards.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace zov::gui {

inline constexpr float infinity = std::numeric_limits<float>::infinity();
inline constexpr float full_turn = 2 * std::numbers::pi_v<float>;  // radians

// A position, an offset or a size.
struct Vec2 {
  float x = 0;
  float y = 0;

  static constexpr Vec2 splat(float both) { return {both, both}; }
  // The unit vector at an angle in radians, clockwise from the right.
  static Vec2 angled(float angle) { return {std::cos(angle), std::sin(angle)}; }

  // Axis 0 is x, axis 1 is y.
  constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
  constexpr float operator[](int axis) const { return axis == 0 ? x : y; }

  float length() const { return std::sqrt(x * x + y * y); }
  Vec2 normalized() const { return length() > 0 ? *this / length() : Vec2{}; }
  bool is_finite() const { return std::isfinite(x) && std::isfinite(y); }

  constexpr bool operator==(const Vec2&) const = default;
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
};

constexpr Vec2 min(Vec2 a, Vec2 b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y)};
}
constexpr Vec2 max(Vec2 a, Vec2 b) {
  return {std::max(a.x, b.x), std::max(a.y, b.y)};
}
constexpr float dot(Vec2 a, Vec2 b) {
  return a.x * b.x + a.y * b.y;
}
constexpr Vec2 lerp(Vec2 from, Vec2 to, float t) {
  return from + (to - from) * t;
}
inline float distance(Vec2 a, Vec2 b) {
  return (a - b).length();
}

// Along one axis: `start` is the left or the top.
enum class Align { start, center, end };

constexpr float fraction_of(Align align) {
  return align == Align::start ? 0.0f : align == Align::center ? 0.5f : 1.0f;
}

// One of a rectangle's nine points.
enum class Anchor {
  left_top,
  center_top,
  right_top,
  left_center,
  center,
  right_center,
  left_bottom,
  center_bottom,
  right_bottom,
};

constexpr Anchor anchor_of(Align x, Align y) {
  return static_cast<Anchor>(static_cast<int>(y) * 3 + static_cast<int>(x));
}

// (0, 0) for the left top corner, (1, 1) for the right bottom one.
constexpr Vec2 fraction_of(Anchor anchor) {
  const int index = static_cast<int>(anchor);
  return {fraction_of(static_cast<Align>(index % 3)), fraction_of(static_cast<Align>(index / 3))};
}

// Written `8` for all four sides, `{8, 4}` for horizontal and vertical, or `{left, right, top, bottom}`.
struct Margin {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;

  constexpr Margin() = default;
  constexpr Margin(float all) : Margin(all, all) {}
  constexpr Margin(float x, float y) : Margin(x, x, y, y) {}
  constexpr Margin(float left, float right, float top, float bottom)
      : left(left), right(right), top(top), bottom(bottom) {}

  constexpr Vec2 left_top() const { return {left, top}; }
  constexpr Vec2 right_bottom() const { return {right, bottom}; }
  constexpr Vec2 sum() const { return left_top() + right_bottom(); }
  constexpr bool operator==(const Margin&) const = default;
  constexpr Margin operator+(Margin other) const {
    return {left + other.left, right + other.right, top + other.top, bottom + other.bottom};
  }
};

// Corner radii: `6` for all four, or clockwise from the left top corner. Each is held to half the shorter
// side.
struct Radius {
  float left_top = 0;
  float right_top = 0;
  float right_bottom = 0;
  float left_bottom = 0;

  constexpr Radius() = default;
  constexpr Radius(float all) : Radius(all, all, all, all) {}
  constexpr Radius(float left_top, float right_top, float right_bottom, float left_bottom)
      : left_top(left_top), right_top(right_top), right_bottom(right_bottom), left_bottom(left_bottom) {}

  static constexpr Radius top(float radius) { return {radius, radius, 0, 0}; }
  static constexpr Radius bottom(float radius) { return {0, 0, radius, radius}; }
  static constexpr Radius left(float radius) { return {radius, 0, 0, radius}; }
  static constexpr Radius right(float radius) { return {0, radius, radius, 0}; }
  constexpr bool operator==(const Radius&) const = default;
};

struct Rect {
  Vec2 min;
  Vec2 max;

  static constexpr Rect sized(Vec2 left_top, Vec2 size) { return {left_top, left_top + size}; }
  static constexpr Rect centered(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }
  // The rectangle whose anchor point lies at `point`.
  static constexpr Rect anchored(Vec2 point, Anchor anchor, Vec2 size) {
    return sized(point - size * fraction_of(anchor), size);
  }
  // From any two opposite corners.
  static constexpr Rect between(Vec2 a, Vec2 b) { return {gui::min(a, b), gui::max(a, b)}; }
  static constexpr Rect everything() { return {Vec2::splat(-infinity), Vec2::splat(infinity)}; }
  // Contains no point, and adds nothing to a union.
  static constexpr Rect nothing() { return {Vec2::splat(infinity), Vec2::splat(-infinity)}; }

  constexpr float left() const { return min.x; }
  constexpr float right() const { return max.x; }
  constexpr float top() const { return min.y; }
  constexpr float bottom() const { return max.y; }
  constexpr float width() const { return max.x - min.x; }
  constexpr float height() const { return max.y - min.y; }
  constexpr Vec2 size() const { return max - min; }

  constexpr Vec2 center() const { return (min + max) / 2; }
  constexpr Vec2 left_top() const { return min; }
  constexpr Vec2 center_top() const { return {center().x, min.y}; }
  constexpr Vec2 right_top() const { return {max.x, min.y}; }
  constexpr Vec2 left_center() const { return {min.x, center().y}; }
  constexpr Vec2 right_center() const { return {max.x, center().y}; }
  constexpr Vec2 left_bottom() const { return {min.x, max.y}; }
  constexpr Vec2 center_bottom() const { return {center().x, max.y}; }
  constexpr Vec2 right_bottom() const { return max; }
  constexpr Vec2 at(Anchor anchor) const { return at(fraction_of(anchor)); }
  constexpr Vec2 at(Vec2 fraction) const { return min + size() * fraction; }

  // False too when an edge is NaN.
  constexpr bool has_area() const { return min.x < max.x && min.y < max.y; }
  bool is_finite() const { return min.is_finite() && max.is_finite(); }
  // Edges count as inside.
  constexpr bool contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  constexpr bool contains(Rect other) const { return contains(other.min) && contains(other.max); }
  constexpr bool intersects(Rect other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
  }

  constexpr Rect intersect(Rect other) const { return {gui::max(min, other.min), gui::min(max, other.max)}; }
  constexpr Rect unite(Rect other) const { return {gui::min(min, other.min), gui::max(max, other.max)}; }
  constexpr Rect expand(Margin by) const { return {min - by.left_top(), max + by.right_bottom()}; }
  constexpr Rect shrink(Margin by) const { return {min + by.left_top(), max - by.right_bottom()}; }
  constexpr Rect translate(Vec2 by) const { return {min + by, max + by}; }
  constexpr Rect with_left(float x) const { return {{x, min.y}, max}; }
  constexpr Rect with_right(float x) const { return {min, {x, max.y}}; }
  constexpr Rect with_top(float y) const { return {{min.x, y}, max}; }
  constexpr Rect with_bottom(float y) const { return {min, {max.x, y}}; }
  // These two keep the left top corner.
  constexpr Rect with_width(float width) const { return with_right(min.x + width); }
  constexpr Rect with_height(float height) const { return with_bottom(min.y + height); }

  // A rectangle of the given size that shares the anchor point with this one.
  constexpr Rect place(Vec2 size, Anchor anchor) const { return anchored(at(anchor), anchor, size); }
  // The nearest point inside.
  constexpr Vec2 clamp(Vec2 point) const { return gui::max(min, gui::min(point, max)); }

  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace zov::gui
