#include "ui/style/style.h"

#include <gtest/gtest.h>

#include "config/settings.h"
#include "support/test_screen.h"
#include "ui/style/surfaces.h"
#include "zov_gui/harness.h"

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

TEST(Style, ControlsAtRestAreEdgedInTheLineColourAndOpenOnesNotAtAll) {
  const Palette colors = skin_palette(Skin::classic);
  const gui::Style style = build_visuals(colors, UiLook::normal);
  EXPECT_EQ(style.idle.border.color, colors.line);
  EXPECT_EQ(style.idle.border.width, 1);
  EXPECT_EQ(style.open.border.width, 0);
  EXPECT_EQ(style.open.fill, style.hovered.fill);

  // A raised colour that is the panel's own would hide the controls: the stock fill stays.
  Palette flat = colors;
  flat.raised = flat.panel;
  EXPECT_EQ(build_visuals(flat, UiLook::normal).idle.fill, gui::Style::dark().idle.fill);
  EXPECT_NE(gui::Style::dark().idle.fill, flat.panel);
}

// A panel 200 points high and a bar 100 high, side by side, in the look given.
gui::Image painted_surfaces(UiLook look) {
  gui::Harness screen(
      [&](gui::Ui& ui) {
        paint_panel(ui.painter(), {{20, 20}, {220, 220}}, 8);
        paint_bar_bg(ui.painter(), {{260, 20}, {460, 120}});
      },
      {480, 240});
  set_palette(screen.ctx(), skin_palette(Skin::classic), look);
  screen.settle();
  gui::Image image = screen.render();
  set_palette(screen.ctx(), skin_palette(Skin::classic), UiLook::normal);
  return image;
}

// The panel's sheen is one even light over the upper half of its height, the bar's band one over 0.4 of its
// height: flat down to their edge, and gone below it.
TEST(Surfaces, LightThePanelsUpperHalfAndTheBarsTopBand) {
  const gui::Image image = painted_surfaces(UiLook::normal);
  EXPECT_EQ(image.at(120, 30), image.at(120, 115));
  EXPECT_NE(image.at(120, 115), image.at(120, 125));
  EXPECT_EQ(image.at(120, 125), image.at(120, 200));
  EXPECT_EQ(image.at(360, 25), image.at(360, 55));
  EXPECT_NE(image.at(360, 55), image.at(360, 65));
  EXPECT_EQ(image.at(360, 65), image.at(360, 110));
}

// The classic look's bevel lies on the panel's outermost pixels: white above and left, grey below and right.
TEST(Surfaces, TheClassicBevelTakesThePanelsEdge) {
  const gui::Image image = painted_surfaces(UiLook::classic);
  EXPECT_EQ(image.at(120, 20), gui::white);
  EXPECT_EQ(image.at(20, 120), gui::white);
  EXPECT_EQ(image.at(120, 219), Color::gray(144));
  EXPECT_EQ(image.at(219, 120), Color::gray(144));
}

}  // namespace
}  // namespace zov::player::ui
