#include "ui/style/style.h"

#include <gtest/gtest.h>

#include "config/settings.h"
#include "support/test_screen.h"

namespace zov::player::ui {
namespace {

using config::Skin;
using gui::Color;

TEST(Style, OnlyTheUnchangedClassicSkinHasItsHandPickedShades) {
  Palette colors = skin_palette(Skin::classic);
  EXPECT_EQ(build_visuals(colors, UiLook::normal).selection_fill, Color::rgb(36, 76, 255));

  colors.danger = Color::rgb(255, 0, 0);
  EXPECT_EQ(build_visuals(colors, UiLook::normal).selection_fill, Color::rgb(61, 95, 208));
}

TEST(Style, EveryChipIsGreenWhileOnWhateverTheSkinAndLook) {
  for (const Skin skin : {Skin::classic, Skin::light, Skin::valentine}) {
    const Palette colors = skin_palette(skin);
    for (const UiLook look : {UiLook::normal, UiLook::modern, UiLook::classic}) {
      const gui::Style style = build_visuals(colors, look);
      EXPECT_EQ(style.chip_on.fill, Color::premultiplied(17, 77, 41, 92));
      EXPECT_EQ(style.chip_on.border.color, Color::rgb(46, 213, 115));
      EXPECT_EQ(style.chip_on.border.width, 1.5f);
      EXPECT_EQ(style.chip_on.text, colors.light ? Color::rgb(5, 107, 47) : Color::rgb(210, 255, 228));
      EXPECT_EQ(style.chip.fill, colors.raised);
      EXPECT_EQ(style.chip.border.color, colors.line);
      EXPECT_EQ(style.chip.text, colors.text);
      EXPECT_EQ(style.chip.radius, style.idle.radius);
    }
  }
}

TEST(Style, FollowsTheSettingsWithinAFrame) {
  TestScreen player;
  config::Settings& settings = player->settings;
  const gui::Style& style = player.screen().ctx().style();

  settings.skins.skin = Skin::custom;
  settings.skins.theme_custom.accent = {1, 2, 3};
  player.frame();
  EXPECT_EQ(palette().accent, Color::rgb(1, 2, 3));
  EXPECT_EQ(style.accent, Color::rgb(1, 2, 3));

  settings.skins.skin = Skin::valentine;
  settings.ui.look = config::UiLook{200};  // counts as the classic look
  player.frame();
  EXPECT_EQ(style.text, gui::black);
  EXPECT_EQ(style.window_radius, 0);
  EXPECT_EQ(palette().sung, skin_palette(Skin::valentine).sung);

  settings.ui.look = config::UiLook::normal;
  player.frame();
  EXPECT_EQ(palette(), skin_palette(Skin::valentine));
}

}  // namespace
}  // namespace zov::player::ui
