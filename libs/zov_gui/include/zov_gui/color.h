// Colours are premultiplied sRGB bytes, and are blended as they stand.
#pragma once

#include <array>
#include <cstdint>

namespace zov::gui {

struct Color {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  // Every maker holds its channels to 0..255.
  static constexpr Color rgb(int r, int g, int b) { return premultiplied(r, g, b, 255); }
  static constexpr Color hex(std::uint32_t rgb) {
    return Color::rgb(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255);
  }
  static constexpr Color gray(int level) { return rgb(level, level, level); }
  // A colour seen at an opacity: rgba(46, 213, 115, 92) is premultiplied(17, 77, 41, 92).
  static constexpr Color rgba(int r, int g, int b, int a) {
    return premultiplied(scaled(r, a), scaled(g, a), scaled(b, a), a);
  }
  static constexpr Color premultiplied(int r, int g, int b, int a) {
    return {channel(r), channel(g), channel(b), channel(a)};
  }
  static constexpr Color black_alpha(int a) { return premultiplied(0, 0, 0, a); }
  static constexpr Color white_alpha(int a) { return premultiplied(a, a, a, a); }

  // All four channels times the factor: the same colour, fainter.
  constexpr Color faded(float factor) const {
    return {rounded(r * factor), rounded(g * factor), rounded(b * factor), rounded(a * factor)};
  }
  // Red, green, blue and alpha, not premultiplied.
  constexpr std::array<std::uint8_t, 4> straight() const {
    if (a == 0 || a == 255) return {r, g, b, a};
    const float gain = 255.0f / a;
    return {rounded(r * gain), rounded(g * gain), rounded(b * gain), a};
  }
  // The same colour at another opacity, 0..255.
  constexpr Color with_alpha(int alpha) const {
    const auto plain = straight();
    return rgba(plain[0], plain[1], plain[2], alpha);
  }

  // Alpha 0 with other channels set still adds light, so it counts as visible.
  constexpr bool is_visible() const { return *this != Color{}; }
  constexpr bool operator==(const Color&) const = default;

  // The nearest byte; NaN gives 0.
  static constexpr std::uint8_t rounded(float value) {
    return value >= 255 ? 255 : value > 0 ? static_cast<std::uint8_t>(value + 0.5f) : 0;
  }

 private:
  static constexpr std::uint8_t channel(int value) { return value < 0 ? 0 : value > 255 ? 255 : value; }
  static constexpr int scaled(int value, int alpha) { return (channel(value) * channel(alpha) + 127) / 255; }
};

inline constexpr Color transparent{};
inline constexpr Color black = Color::gray(0);
inline constexpr Color white = Color::gray(255);

// Channel by channel: `from` at 0, `to` at 1.
constexpr Color mix(Color from, Color to, float t) {
  const auto between = [t](int a, int b) { return Color::rounded(a + (b - a) * t); };
  return {between(from.r, to.r), between(from.g, to.g), between(from.b, to.b), between(from.a, to.a)};
}

// Hue (in turns), saturation and value, each 0..1.
struct Hsv {
  float h = 0;
  float s = 0;
  float v = 0;
};

Color to_color(Hsv hsv);
Hsv to_hsv(Color color);

struct Stroke {
  float width = 0;
  Color color;

  constexpr bool is_visible() const { return width > 0 && color.is_visible(); }
  constexpr bool operator==(const Stroke&) const = default;
};

}  // namespace zov::gui
