/*
 * Checks that opening the mixer closes the overlay, that the toggle returns whether the window is
 * now open, and that a mixer set to be kept opens at the next start.
 */
#include <gtest/gtest.h>

#include "app/life_cycle.h"
#include "config/settings.h"
#include "mix/mixer_window.h"
#include "search/overlay.h"
#include "support/test_app.h"

namespace zov::player {
namespace {

TEST(MixerWindow, OpensInFrontOfTheOverlayAndAtStartWhenKept) {
  TestApp player;
  open_overlay(player, OverlayPage::songs);
  EXPECT_TRUE(toggle_mixer(player));
  EXPECT_FALSE(player->overlay.open.has_value());
  EXPECT_FALSE(toggle_mixer(player));
  EXPECT_FALSE(player->mixer_window.open);

  player->settings.mixer.keep = true;
  // The window was closed just above, so finding it open after start() is due to the keep setting
  // alone.
  save(player);
  player.start();
  EXPECT_TRUE(player->mixer_window.open);
}

}  // namespace
}  // namespace zov::player
