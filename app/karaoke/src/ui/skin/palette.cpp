/*
 * Turns a skin or a user's three colours into a full palette. The modern and light skins have
 * fixed tables, while festival and custom colours go through derived_palette, which mixes surfaces
 * and borders from the base colour. Whatever a path does not set keeps the value of the palette it
 * started from.
 */
#include "ui/skin/palette.h"

namespace zov::player::ui {
namespace {

using config::Skin;
using gui::Color;

constexpr auto hex = Color::hex;

// Fields not named here, such as sung, pulse and danger, keep the defaults of Palette.
constexpr Palette modern_palette = {
    .ink = hex(0x040405),
    .panel = hex(0x141417),
    .raised = hex(0x26262B),
    .line = hex(0x484852),
    .text = hex(0xF4F4F6),
    .dim = hex(0xA2A2AC),
    .accent = hex(0x3D95FF),
    .glass = hex(0x2A2A32),
};

constexpr Palette light_palette = {
    .ink = hex(0xFFFFFF),
    .panel = hex(0xF6F6F7),
    .raised = hex(0xEAEAEC),
    .line = hex(0xC4C4CA),
    .text = hex(0x141418),
    .dim = hex(0x64646E),
    .sung = hex(0xD07800),
    .pulse = hex(0xE04A1A),
    .text2 = hex(0x3A4558),
    .accent = hex(0x2A86E0),
    .danger = hex(0xD6324E),
    .glass = hex(0xF0F0F2),
    .light = true,
};

struct Season {
  Skin skin;
  std::uint32_t base, text, accent, sung, pulse;
};

constexpr Season seasons[] = {
    {Skin::new_year, 0x1C172A, 0xFFF8E6, 0xFFC83D, 0xFFD76A, 0xFF5FA2},
    {Skin::songkran, 0x0B3A52, 0xF2FBFF, 0x3EE0FF, 0xFFD23F, 0xFF7A3D},
    {Skin::christmas, 0x12301F, 0xF7FFF7, 0xFF4B4B, 0xFFD54A, 0xFF4B4B},
    {Skin::valentine, 0x3A1228, 0xFFF0F6, 0xFF5C9D, 0xFF9EC4, 0xFF3D7F},
    {Skin::loy_krathong, 0x1A1740, 0xFFF4E0, 0xFF9F3D, 0xFFCF6B, 0xFF7A2F},
    {Skin::chinese_new_year, 0x4A0E12, 0xFFF1D6, 0xFFCC33, 0xFFDB70, 0xFF5A3D},
    {Skin::halloween, 0x1C1426, 0xF3ECFF, 0xFF7A18, 0xFFA63D, 0xFF7A18},
    {Skin::parade, 0x1A0B3D, 0xFFF4FF, 0xFF2FB4, 0xFFD75A, 0xFF2FB4},
};

Palette derived_palette(Color base, Color text, Color accent) {
  // The base's brightness picks the starting palette, which supplies sung, pulse and danger;
  // season_palette replaces the first two afterwards.
  Palette palette = is_light(base) ? light_palette : Palette{};
  if (palette.light) {
    palette.ink = mix(base, gui::white, 0.65f);
    palette.raised = mix(base, gui::black, 0.07f);
    palette.line = mix(base, gui::black, 0.22f);
    palette.glass = mix(base, gui::white, 0.5f);
  } else {
    palette.ink = mix(base, gui::black, 0.5f);
    palette.raised = mix(base, gui::white, 0.12f);
    palette.line = mix(base, gui::white, 0.28f);
    // Mixed from raised, which must therefore be set before it.
    palette.glass = mix(palette.raised, accent, 0.2f);
  }
  palette.panel = base;
  palette.text = palette.text2 = text;
  palette.dim = mix(text, base, 0.38f);
  palette.accent = accent;
  return palette;
}

Palette season_palette(const Season& season) {
  Palette palette = derived_palette(hex(season.base), hex(season.text), hex(season.accent));
  palette.sung = hex(season.sung);
  palette.pulse = hex(season.pulse);
  return palette;
}

}  // namespace

bool is_light(Color color) {
  // Green weighs most and blue least, so pure green (0.72) counts as light and pure red (0.21) as
  // dark. Exactly half counts as dark.
  return (0.2126f * color.r + 0.7152f * color.g + 0.0722f * color.b) / 255 > 0.5f;
}

Palette palette_from_custom(const config::CustomTheme& theme) {
  // A theme still at its defaults gives the classic palette itself, not one derived from the same
  // colours.
  if (theme == config::CustomTheme{}) return {};
  return derived_palette(to_color(theme.base), to_color(theme.text), to_color(theme.accent));
}

Palette skin_palette(Skin skin, const config::CustomTheme& custom) {
  if (skin == Skin::modern) return modern_palette;
  if (skin == Skin::light) return light_palette;
  if (skin == Skin::custom) return palette_from_custom(custom);
  for (const Season& season : seasons) {
    if (season.skin == skin) return season_palette(season);
  }
  // Reached by the classic skin, and by any other without a season entry.
  return {};
}

}  // namespace zov::player::ui
