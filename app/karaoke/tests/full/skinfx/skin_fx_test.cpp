/*
 * Checks which skin's effects apply and how the stage particles, the window ornaments and the
 * pointer's sparkles behave. effects_skin answers with a skin, or with nothing when effects are
 * off. The drawing tests compare the pixels of whole frames, while the sparkle tests read the
 * trail, which is kept per gui context and can be looked up there. The tests change a running
 * player's settings directly, and a change reaches the picture once further frames have run.
 */
#include "full/skinfx/skin_fx.h"

#include <gtest/gtest.h>

#include <fmt/core.h>
#include <cstdlib>

#include "app/app.h"
#include "app/shell.h"
#include "config/settings.h"
#include "full/skinfx/skin_fx_ids.h"
#include "rhythm/practice_windows.h"
#include "support/test_screen.h"
#include "zov_gui/containers.h"
#include "zov_gui/harness.h"
#include "zov_gui/texture.h"
#include "zov_gui/ui.h"

namespace zov::player::ui::skinfx {
namespace {

using config::Skin;

// A player that begins with the given skin and the effects switched on, Christmas unless told
// otherwise. The skin is captured by value, so the settings callback does not depend on the
// constructor's argument.
struct Decorated : TestScreen {
  explicit Decorated(Skin skin = Skin::christmas)
      : TestScreen({.settings = [skin](config::Settings& settings) {
          settings.skins.skin = skin;
          settings.skins.fx = true;
        }}) {}

  // Writes a picture when ZOV_SHOTS names a folder, and does nothing otherwise.
  void shot(std::string_view name) {
    if (const char* folder = std::getenv("ZOV_SHOTS"))
      screen().save_png(fmt::format("{}/{}.png", folder, name));
  }
};

TEST(SkinEffects, ComeWithDecoratedSkinsAndTheirThemes) {
  Decorated player(Skin::classic);
  config::Settings& settings = player->settings;
  EXPECT_FALSE(effects_skin(player));
  settings.skins.skin = Skin::halloween;
  EXPECT_EQ(effects_skin(player), Skin::halloween);
  // The low-spec setting silences the effects though the skin and the fx switch still ask for
  // them.
  settings.engine.lowspec = true;
  EXPECT_FALSE(effects_skin(player));
  settings.engine.lowspec = false;

  settings.skins.skin = Skin::custom;
  settings.skins.theme_custom = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
  EXPECT_FALSE(effects_skin(player));
  // A custom skin has no effects of its own: it borrows those of a saved theme with the same
  // colours, here by the name "parade".
  settings.skins.my_themes = {{.name = "Parade", .colours = settings.skins.theme_custom, .fx = "parade"}};
  EXPECT_EQ(effects_skin(player), Skin::parade);
  // One step in one channel of the accent ends the match with the saved theme, so the borrowed
  // effects go too.
  ++settings.skins.theme_custom.accent[2];
  EXPECT_FALSE(effects_skin(player));
}

TEST(SkinEffects, StayOffUnderASoftwareRenderer) {
  Decorated player;
  // Set after the start, so the answer must come from the shell's present state.
  player->shell.software_renderer = true;
  EXPECT_FALSE(effects_skin(player));
}

TEST(SkinEffects, ParticlesDriftOverTheStage) {
  Decorated player;
  auto& screen = player.screen();
  screen.settle();
  const auto with = screen.render();
  player->settings.skins.fx = false;
  // The switch is read while frames are drawn, so the screen settles before the second picture is
  // taken.
  screen.settle();
  const auto without = screen.render();
  EXPECT_NE(with.pixels, without.pixels);
}

TEST(SkinEffects, OrnamentsTakeOnlyWindowsLargeEnough) {
  Decorated player;
  auto& screen = player.screen();
  player->practice.rhythm = true;
  screen.settle();
  // Makes sure that at least one middle window is 220 points wide or more before the pictures are
  // compared.
  bool drawn_over_window = false;
  for (const auto& window : screen.ctx().visible_layers(gui::Order::middle)) {
    drawn_over_window = drawn_over_window || window.rect.width() >= 220;
  }
  EXPECT_TRUE(drawn_over_window);
  const auto with = screen.render();
  player->settings.skins.fx = false;
  screen.settle();
  EXPECT_NE(screen.render().pixels, with.pixels);
}

// The overlay stands in front of the windows, and is decorated as one of them.
TEST(SkinEffects, OrnamentsTakeTheOverlayToo) {
  // Draws the same 400 by 300 area at the same place under the given name. Order, position and
  // size are equal in both pictures, so the name alone decides whether the ornaments appear.
  const auto picture = [](std::string_view name) {
    gui::Harness screen([&](gui::Ui& root) {
      gui::area(root.ctx(), name, {.order = gui::Order::foreground, .pos = gui::Vec2{100, 100}},
                [](gui::Ui& ui) {
                  ui.allocate({400, 300}, gui::Sense::hover);
                });
      draw_window_ornaments(root.ctx(), Skin::christmas, 1);
    });
    screen.settle();
    return screen.render().pixels;
  };
  EXPECT_NE(picture("overlay"), picture("other-area"));
}

// Traces one trail by hand. Distance counts from the last spawn: 408 is 8 points from 400 and adds
// nothing, 412 is 12 points away and adds one. Over a button a shorter step is enough, as the 6
// points from 412 to 418 show. A click adds ten at once without any movement, taking 3 sparkles to
// 13.
TEST(PointerCompanion, SpawnsSparklesAsThePointerMoves) {
  SkinTrail trail;
  follow_pointer(trail, {400, 300}, false, false, 0);
  ASSERT_EQ(trail.sparkles.size(), 1u);
  EXPECT_EQ(trail.sparkles[0].start, (gui::Vec2{408, 312}));
  follow_pointer(trail, {408, 300}, false, false, 0.1);
  EXPECT_EQ(trail.sparkles.size(), 1u);
  follow_pointer(trail, {412, 300}, false, false, 0.2);
  EXPECT_EQ(trail.sparkles.size(), 2u);
  follow_pointer(trail, {418, 300}, true, false, 0.3);  // over a button
  EXPECT_EQ(trail.sparkles.size(), 3u);
  follow_pointer(trail, {418, 300}, true, true, 0.4);
  EXPECT_EQ(trail.sparkles.size(), 13u);
  EXPECT_EQ(trail.spawned, 13u);
  // The ring's sparkles each have their own seed, and so their own speed.
  EXPECT_EQ(trail.sparkles[3].seed, 3u);
  // Seeds continue the running count, so the ring of ten takes 3 to 12.
  EXPECT_EQ(trail.sparkles[12].seed, 12u);
  EXPECT_NE(trail.sparkles[3].velocity.length(), trail.sparkles[4].velocity.length());
  // The ring was born at 0.4 and lives 0.9 seconds: at 1.299 its ten remain and the three older
  // sparkles are gone, and at 1.3 the trail is empty.
  follow_pointer(trail, {418, 300}, true, false, 1.299);
  EXPECT_EQ(trail.sparkles.size(), 10u);
  follow_pointer(trail, {418, 300}, true, false, 1.3);
  EXPECT_TRUE(trail.sparkles.empty());

  // Twelve clicks at one moment ask for 120 sparkles, but the trail holds no more than 90.
  for (int k = 0; k < 12; ++k) follow_pointer(trail, {418, 300}, true, true, 2);
  EXPECT_EQ(trail.sparkles.size(), 90u);
  EXPECT_EQ(trail.sparkles.back().seed, trail.spawned - 1);
}

TEST(PointerCompanion, ShowsNoneOverTextOrAHiddenCursor) {
  gui::Cursor cursor = gui::Cursor::text;
  gui::Harness screen([&](gui::Ui& ui) {
    // Set before the companion is drawn in the same frame. The variable is captured by reference,
    // so a change below takes effect at the next hover.
    ui.ctx().set_cursor(cursor);
    draw_pointer_companion(ui.ctx(), Skin::valentine, ui.ctx().time());
  });
  const auto spawned = [&] { return kept::skin_trail.at(screen.ctx()).spawned; };
  screen.hover(gui::Vec2{400, 300});
  screen.hover(gui::Vec2{450, 300});
  EXPECT_EQ(spawned(), 0u);
  cursor = gui::Cursor::hidden;
  screen.hover(gui::Vec2{500, 300});
  EXPECT_EQ(spawned(), 0u);
  cursor = gui::Cursor::pointing_hand;
  screen.hover(gui::Vec2{550, 300});
  EXPECT_GE(spawned(), 1u);
}

TEST(PointerCompanion, KeepsItsTrailWhileTheDecorationsAreOff) {
  Decorated player;
  auto& screen = player.screen();
  screen.hover(gui::Vec2{400, 300});
  const auto* trail = kept::skin_trail.find(screen.ctx());
  ASSERT_TRUE(trail);
  const std::uint32_t spawned = trail->spawned;
  player->settings.skins.fx = false;
  screen.hover(gui::Vec2{500, 300});
  trail = kept::skin_trail.find(screen.ctx());
  ASSERT_TRUE(trail);
  EXPECT_EQ(trail->spawned, spawned);
  // With the effects off the trail is neither cleared nor moved along: the last spawn stays at
  // 400, though the pointer is now at 500.
  EXPECT_EQ(trail->spawned_at, (gui::Vec2{400, 300}));
}

TEST(PointerCompanion, FollowsTheMouseOverEveryDecoratedSkin) {
  // Relies on the decorated skins standing in one unbroken run of the enum, from new_year to
  // parade.
  for (int k = static_cast<int>(Skin::new_year); k <= static_cast<int>(Skin::parade); ++k) {
    Decorated player(static_cast<Skin>(k));
    auto& screen = player.screen();
    player->practice.rhythm = true;
    // Three stops, at x 300, 450 and 600, far enough apart for a sparkle at each.
    for (float x = 300; x < 700; x += 150) screen.hover(gui::Vec2{x, 250 + x / 10});
    EXPECT_GE(kept::skin_trail.at(screen.ctx()).spawned, 3u) << k;
    player.shot(fmt::format("skin_{}", k));
  }
}

}  // namespace
}  // namespace zov::player::ui::skinfx
