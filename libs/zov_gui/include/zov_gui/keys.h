// Keys and modifiers. A key is a place on the keyboard, so Ctrl+K is Ctrl+K under a Thai layout too.
#pragma once

#include <cstdint>

namespace zov::gui {

// Letters, digits and function keys each run in order.
// clang-format off
enum class Key : std::uint8_t {
  a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z,
  num0, num1, num2, num3, num4, num5, num6, num7, num8, num9,
  f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12,
  escape, tab, backspace, enter, space, insert, del, home, end, page_up, page_down,
  left, right, up, down,
  minus, plus, equals, comma, period, slash, backslash, semicolon, quote, backtick,
  open_bracket, close_bracket,
  count,
};
// clang-format on

struct Modifiers {
  bool ctrl = false;
  bool shift = false;
  bool alt = false;

  constexpr bool any() const { return ctrl || shift || alt; }
  // Ctrl must agree; Shift and Alt count only when `wanted` names them.
  constexpr bool satisfy(Modifiers wanted) const {
    return ctrl == wanted.ctrl && (shift || !wanted.shift) && (alt || !wanted.alt);
  }
  constexpr Modifiers operator|(Modifiers other) const {
    return {.ctrl = ctrl || other.ctrl, .shift = shift || other.shift, .alt = alt || other.alt};
  }
  bool operator==(const Modifiers&) const = default;
};

inline constexpr Modifiers ctrl{.ctrl = true};
inline constexpr Modifiers shift{.shift = true};
inline constexpr Modifiers alt{.alt = true};

}  // namespace zov::gui
