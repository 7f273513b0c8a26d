/*
 * Keeps one palette and one look for the whole program, replaced together by `set_palette`, which
 * also gives the context a style built from them. The helpers at the end derive colours from a
 * palette or blend two of them.
 */
#include "ui/style/style.h"

#include "zov_base/numeric.h"
#include "zov_gui/context.h"
#include "zov_gui/style.h"

namespace zov::player::ui {
namespace {

using gui::Color;

constexpr auto hex = Color::hex;

Palette installed_palette;
UiLook installed_look = UiLook::normal;

// Fields not named keep the defaults of `Palette`, apart from the three that `look_palette` takes
// from the skin.
constexpr Palette modern_look = {
    .ink = hex(0x0A1428),
    .panel = hex(0x0F1C35),
    .raised = hex(0x1A2E55),
    .line = hex(0x3A507A),
    .text = hex(0xE8EEFC),
    .dim = hex(0x9DB0D3),
    .accent = gold,
    .glass = hex(0x0F1C35),
};

constexpr Palette classic_look = {
    .ink = gui::white,
    .panel = Color::gray(240),
    .raised = Color::gray(225),
    .line = Color::gray(128),
    .text = gui::black,
    .dim = Color::gray(64),
    .accent = hex(0x0A246A),
    .danger = hex(0xC02020),
    .glass = Color::gray(240),
    .light = true,
};

}  // namespace

const Palette& palette() {
  return installed_palette;
}

UiLook ui_look() {
  return installed_look;
}

void set_palette(gui::Context& ctx, const Palette& skin, UiLook look) {
  // What is stored is the palette after the look has changed it, and the style is built from that,
  // so painters and controls agree on the colours.
  installed_palette = look_palette(skin, look);
  installed_look = look;
  ctx.set_style(build_visuals(installed_palette, look));
}

Palette look_palette(const Palette& skin, UiLook look) {
  if (look == UiLook::normal) return skin;
  Palette colors = look == UiLook::modern ? modern_look : classic_look;
  // These three still follow the skin under the modern and classic looks, whose own palettes
  // replace the rest.
  colors.sung = skin.sung;
  colors.pulse = skin.pulse;
  colors.text2 = skin.text2;
  return colors;
}

Color on_text(const Palette& colors) {
  return colors.light ? Color::rgb(5, 107, 47) : Color::rgb(210, 255, 228);
}

Color veil(int alpha_on_dark, int alpha_on_light) {
  // Goes by the installed palette: `veil(20, 30)` is white at alpha 20 on a dark one and black at
  // alpha 30 on a light one.
  return palette().light ? Color::black_alpha(alpha_on_light) : Color::white_alpha(alpha_on_dark);
}

Color mix_color(Color from, Color to, float t) {
  // A `t` of 1.3 counts as 1 and gives `to`; a negative one gives `from`.
  return mix(from, to, bounded(t, 0, 1));
}

}  // namespace zov::player::ui
