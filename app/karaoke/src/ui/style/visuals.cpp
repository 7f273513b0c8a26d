// How a palette and a look dress the stock widgets.
#include "ui/style/style.h"
#include "zov_gui/style.h"

namespace zov::player::ui {
namespace {

using gui::Color;
using gui::Style;

// The three fills that `set_controls` needs beyond what the palette holds.
struct Shades {
  Color selection;
  Color hovered;
  Color pressed;
};

// The two built-in dark skins have theirs picked by hand.
Shades shades_of(const Palette& colors) {
  // The whole palette is compared, so one that no longer equals a built-in skin falls through to
  // the mixed shades below, where pressed takes a larger share of the accent than hovered.
  if (colors == skin_palette(config::Skin::classic)) {
    return {Color::rgb(36, 76, 255), Color::rgb(94, 97, 104), Color::rgb(112, 116, 124)};
  }
  if (colors == skin_palette(config::Skin::modern)) {
    return {Color::rgb(31, 111, 229), Color::rgb(58, 58, 66), Color::rgb(82, 82, 92)};
  }
  return {.selection = mix(colors.accent, colors.light ? gui::white : colors.panel, 0.2f),
          .hovered = mix(colors.raised, colors.accent, 0.18f),
          .pressed = mix(colors.raised, colors.accent, 0.32f)};
}

// These sizes serve every look. Modern and classic later replace the two radii and leave the rest.
void set_sizes(Style& style) {
  style.item_spacing = {6, 5};
  style.button_padding = {9, 4};
  style.row_height = 24;
  style.slider_rail = 7;
  style.window_radius = 8;
  style.menu_radius = 6;
}

void set_surfaces(Style& style, const Palette& colors) {
  style.weak_text = colors.dim;
  style.accent = colors.accent;
  style.warning = colors.sung;
  style.error = colors.danger;
  style.panel_fill = colors.panel;
  style.field_fill = colors.ink;
  // Classic later overrides the stripe but not the window fill, so the two can differ in the end.
  style.stripe = style.window_fill = colors.raised;
  style.separator = style.window_border = {1, colors.line};
  style.window_shadow = style.menu_shadow = {{0, 5}, 18, 1, Color::premultiplied(7, 26, 61, 70)};
}

// Reads the stock fills out of `style` before replacing them, so it has to start from a fresh
// `Style::light()` or `Style::dark()`. On a style already dressed, the fallback would be an
// earlier palette's colour.
void set_controls(Style& style, const Palette& colors) {
  const Shades shades = shades_of(colors);
  style.selection_fill = shades.selection;
  style.selection_border = {1, colors.light ? gui::white : colors.accent};
  // The text follows the lightness of the selection fill, not of the palette, so it stays legible
  // on any accent.
  style.selection_text = is_light(shades.selection) ? Color::gray(16) : gui::white;

  // A fill that would match the panel behind it stays the stock one, so that the control still shows.
  const auto unless_panel = [&](Color fill, Color stock) { return fill == colors.panel ? stock : fill; };
  style.idle = {.fill = unless_panel(colors.raised, style.idle.fill), .border = {1, colors.line}};
  style.hovered = {.fill = unless_panel(shades.hovered, style.hovered.fill), .border = {1.2f, colors.accent}};
  style.pressed = {.fill = unless_panel(shades.pressed, style.pressed.fill),
                   .border = {1.2f, colors.accent},
                   .grow = 1.5f};
  style.open = {.fill = unless_panel(shades.hovered, style.open.fill), .grow = -0.5f};
  // Every chip: green while it is on, in every skin.
  style.chip = {.fill = colors.raised, .border = {1.5f, colors.line}, .text = colors.text};
  style.chip_on = {.fill = on_tint, .border = {1.5f, on_green}, .text = on_text(colors)};
  // The looks above were assigned whole, which resets the members they leave out, so the radius
  // and text colour have to be set after them.
  style.set_control_radius(5);
  style.set_text_color(colors.text);
}

// Changes only the borders of the idle, hovered and pressed looks, so the fills that
// `set_controls` chose remain, including any stock fill kept for contrast.
void dress_modern(Style& style, const Palette& colors) {
  style.window_radius = 14;
  style.menu_radius = 10;
  style.set_control_radius(11);
  style.idle.border = {1, mix(colors.line, colors.text, 0.3f)};
  style.hovered.border = style.pressed.border = {1.5f, gold};
  style.selection_fill = gold;
  style.selection_text = Color::rgb(26, 20, 0);
  // Takes the dark text colour set on the line above, so the order of these two matters.
  style.selection_border = {1, style.selection_text};
  style.window_border = {1, mix(colors.line, gold, 0.45f)};
  style.window_shadow = style.menu_shadow = {{0, 6}, 22, 1, Color::black_alpha(120)};
}

// Takes no palette: the button looks, selection and borders are the same in every skin, while the
// panel fill, field fill and accent still come from `set_surfaces`.
void dress_classic(Style& style) {
  const auto flat = [](int fill, int border) {
    return gui::Look{.fill = Color::gray(fill), .border = {1, Color::gray(border)}, .text = gui::black};
  };
  style.idle = flat(225, 112);
  style.hovered = flat(236, 0);
  style.pressed = flat(200, 0);
  style.open = flat(210, 0);
  // Has to follow the four `flat` assignments, since each of them replaces a whole look along with
  // its radius.
  style.set_control_radius(0);
  style.window_radius = style.menu_radius = 0;
  style.selection_fill = Color::rgb(49, 106, 197);
  style.selection_text = gui::white;
  style.stripe = Color::gray(236);
  style.separator = {1, Color::gray(160)};
  style.window_border = {1, Color::gray(64)};
  style.window_shadow = style.menu_shadow = {.offset = {3, 3}, .color = Color::black_alpha(70)};
}

}  // namespace

// Each step overwrites part of the one before, so the order is fixed: stock style, palette, then
// look. The window radius, for example, is set to 8, then becomes 14 in modern and 0 in classic;
// any other look keeps 8.
Style build_visuals(const Palette& colors, UiLook look) {
  Style style = colors.light ? Style::light() : Style::dark();
  set_sizes(style);
  set_surfaces(style, colors);
  set_controls(style, colors);
  if (look == UiLook::modern) dress_modern(style, colors);
  if (look == UiLook::classic) dress_classic(style);
  return style;
}

}  // namespace zov::player::ui
