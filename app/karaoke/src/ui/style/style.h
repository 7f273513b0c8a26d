// The colours and the look in force, which every painter reads. For the UI thread only.
#pragma once

#include "config/codes.h"
#include "ui/skin/palette.h"

namespace zov::gui {
class Context;
struct Style;
}  // namespace zov::gui

namespace zov::player::ui {

// The shapes of the controls. The last two bring their own colours too, whatever the skin.
using config::UiLook;

// The skin's colours as the look leaves them; the classic skin's until one is installed.
const Palette& palette();
UiLook ui_look();
void set_palette(gui::Context& ctx, const Palette& skin, UiLook look = UiLook::normal);

Palette look_palette(const Palette& skin, UiLook look);
gui::Style build_visuals(const Palette& colors, UiLook look);

// Whatever is switched on is this green, in every skin.
inline constexpr gui::Color on_green = gui::Color::rgb(46, 213, 115);
inline constexpr gui::Color on_tint = on_green.with_alpha(92);
// Readable on the tint.
gui::Color on_text(const Palette& colors = palette());

// The modern look's trim.
inline constexpr gui::Color gold = gui::Color::rgb(245, 197, 24);

// A faint line or fill that shows on any surface: white on a dark palette, black on a light one.
gui::Color veil(int alpha_on_dark, int alpha_on_light);

// As `gui::mix`, but never beyond either colour.
gui::Color mix_color(gui::Color from, gui::Color to, float t);

}  // namespace zov::player::ui
