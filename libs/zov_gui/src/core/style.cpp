#include "zov_gui/style.h"

namespace zov::gui {
namespace {

// The few colours that tell the dark style from the light one.
struct Shades {
  Color text;
  Color weak_text;
  Color accent;
  Color warning;
  Color error;
  Color panel;
  Color window;
  Color field;
  Color control;
  Color line;
  int shadow_alpha;
};

constexpr Shades dark_shades{
    .text = Color::hex(0xe8eaf0),
    .weak_text = Color::hex(0x969dad),
    .accent = Color::hex(0x4c8dff),
    .warning = Color::hex(0xffb547),
    .error = Color::hex(0xff6b7a),
    .panel = Color::hex(0x181a20),
    .window = Color::hex(0x22252d),
    .field = Color::hex(0x101116),
    .control = Color::hex(0x30343f),
    .line = Color::hex(0x3d424f),
    .shadow_alpha = 120,
};

constexpr Shades light_shades{
    .text = Color::hex(0x1c2029),
    .weak_text = Color::hex(0x667085),
    .accent = Color::hex(0x2468e5),
    .warning = Color::hex(0xb25e09),
    .error = Color::hex(0xd12f3f),
    .panel = Color::hex(0xf3f4f7),
    .window = Color::hex(0xfcfcfd),
    .field = white,
    .control = Color::hex(0xe9ebf0),
    .line = Color::hex(0xcdd2dc),
    .shadow_alpha = 46,
};

Style style_of(const Shades& shades, bool is_dark) {
  const Color lit = mix(shades.control, shades.text, 0.08f);
  const Color tinted = mix(shades.control, shades.accent, 0.22f);
  return {
      .is_dark = is_dark,
      .text = shades.text,
      .weak_text = shades.weak_text,
      .accent = shades.accent,
      .warning = shades.warning,
      .error = shades.error,
      .panel_fill = shades.panel,
      .field_fill = shades.field,
      .stripe = shades.text.faded(0.045f),
      .separator = {1, shades.line},
      .selection_fill = mix(shades.window, shades.accent, is_dark ? 0.42f : 0.22f),
      .selection_border = {1, shades.accent},
      .selection_text = shades.text,
      .window_fill = shades.window,
      .window_border = {1, shades.line},
      .window_shadow = {.offset = {0, 8}, .blur = 28, .color = Color::black_alpha(shades.shadow_alpha)},
      .menu_shadow = {.offset = {0, 4}, .blur = 16, .color = Color::black_alpha(shades.shadow_alpha)},
      .idle = {.fill = shades.control, .border = {1, shades.line}, .text = shades.text},
      .hovered = {.fill = lit, .border = {1, mix(shades.line, shades.text, 0.2f)}, .text = shades.text},
      .pressed = {.fill = tinted, .border = {1, shades.accent}, .text = shades.text},
      .open = {.fill = lit, .border = {1, shades.accent}, .text = shades.text},
      .chip = {.fill = shades.control, .border = {1.5f, shades.line}, .text = shades.text},
      .chip_on = {.fill = tinted, .border = {1.5f, shades.accent}, .text = shades.text},
  };
}

}  // namespace

void Frame::paint(const Painter& painter, Rect rect) const {
  if (shadow.color.is_visible()) painter.shadow(rect, radius, shadow);
  if (fill.is_visible() || stroke.is_visible()) painter.box(rect, radius, fill, stroke);
  if (background) background(painter, rect);
}

Style Style::dark() {
  return style_of(dark_shades, true);
}

Style Style::light() {
  return style_of(light_shades, false);
}

void Style::set_control_radius(float radius) {
  for (Look* look : {&idle, &hovered, &pressed, &open, &chip, &chip_on}) look->radius = radius;
}

void Style::set_text_color(Color color) {
  text = color;
  for (Look* look : {&idle, &hovered, &pressed, &open}) look->text = color;
}

Frame Style::window_frame() const {
  return {.padding = 12,
          .fill = window_fill,
          .stroke = window_border,
          .radius = window_radius,
          .shadow = window_shadow};
}

Frame Style::menu_frame() const {
  return {.padding = 6,
          .fill = window_fill,
          .stroke = window_border,
          .radius = menu_radius,
          .shadow = menu_shadow};
}

Frame Style::group_frame() const {
  return {.padding = 10, .stroke = separator, .radius = menu_radius};
}

}  // namespace zov::gui
