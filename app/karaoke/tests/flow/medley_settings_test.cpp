/*
 * Checks the switches of the medley settings on a plain Settings value, and the preview of a fill
 * on a whole player. A preview puts timed hits into the list that the medley itself uses, and they
 * are struck as the player's clock passes them.
 */
#include "flow/medley_settings.h"

#include <gmock/gmock.h>

#include "app/screen_actions.h"
#include "command/show_pass.h"
#include "flow/flow_player.h"
#include "flow/medley.h"
#include "flow/medley_fills.h"

namespace zov::player {
namespace {

TEST(MedleySettings, TrimNeedsTheMedleyButLeavesItOnWhenSwitchedOff) {
  FlowPlayer player;
  // value() throws if the pass is refused, which ends the test here.
  const ShowPass pass = show_pass(player, LockedButton::medley_trim).value();
  config::Settings settings;
  // The first switch turns on trim and, with it, the medley; the second takes back trim alone.
  switch_medley_trim(settings, pass);
  EXPECT_TRUE(settings.medley.trim);
  EXPECT_TRUE(settings.medley.on);
  switch_medley_trim(settings, pass);
  EXPECT_FALSE(settings.medley.trim);
  EXPECT_TRUE(settings.medley.on);
}

TEST(MedleySettings, AnOwnTempoAndKeyStartAt110AndNoShiftAndKeepAChosenOne) {
  config::Settings settings;
  choose_own_medley_tempo(settings);
  choose_own_medley_key(settings);
  EXPECT_EQ(settings.medley.speed_bpm, 110u);
  EXPECT_EQ(settings.medley.key, 0);
  // Values other than the starting ones, so that a second choice which reset them would show.
  settings.medley.speed_bpm = 96;
  settings.medley.key = -3;
  choose_own_medley_tempo(settings);
  choose_own_medley_key(settings);
  EXPECT_EQ(settings.medley.speed_bpm, 96u);
  EXPECT_EQ(settings.medley.key, -3);
}

TEST(FillPreview, PlaysTheStandardFillAt110BpmInPlaceOfWhatWaited) {
  FlowPlayer player;
  // A hit far in the future: had it stayed, it would be at the front, and the count would be 13.
  player->medley.fill_hits = {{.time = 50, .note = 36, .velocity = 100}};
  preview_fill(player, 0);
  const auto& hits = player->medley.fill_hits;
  ASSERT_EQ(hits.size(), 12u) << "the first kick struck at once";
  const double beat = 60.0 / 110;
  // The list runs from latest to soonest, so back() is the next hit. A beat lasts about 0.545 s:
  // the next hit comes after 0.27 s and the last after 1.91 s, within the 2.2 s played below.
  EXPECT_NEAR(hits.back().time - player->now, 0.5 * beat, 1e-9);
  EXPECT_NEAR(hits.front().time - player->now, 3.5 * beat, 1e-9);
  EXPECT_EQ(hits.back().note, 38);
  EXPECT_TRUE(std::ranges::is_sorted(hits, std::greater{}, &TimedHit::time));

  player.sound_card.peak = 0;
  player.advance(2.2);
  EXPECT_TRUE(hits.empty());
  EXPECT_GT(player.sound_card.peak, 0);
}

TEST(FillPreview, TheFillWithoutHitsPlaysNothing) {
  FlowPlayer player;
  ASSERT_EQ(medley_fills().size(), 17u);
  preview_fill(player, 16);
  // With 17 fills the last index is 16, so 17 also checks an index past the end.
  preview_fill(player, 17);
  EXPECT_TRUE(player->medley.fill_hits.empty());
}

TEST(MedleySettings, ShowModeClosesTheWindow) {
  FlowPlayer player;
  player->medley.window_open = true;
  set_show_lock(player, true);
  EXPECT_FALSE(player->medley.window_open);
}

}  // namespace
}  // namespace zov::player
