/*
 * Restarts the output on other devices, or on none, and checks that the sound, the song's position
 * and the click carry on as the settings say. Time passes only as `play_for` plays blocks on the
 * test card, except without a device, where the song follows the real clock.
 */
#include <thread>

#include "synth/mixer.h"
#include "synth/output.h"
#include "synth_rig.h"
#include "zov_base/time.h"

namespace zov::player {
namespace {

using testing::ElementsAre;
using Output = SynthRig;

TEST_F(Output, ANewDevicePlaysOnAsTheOldOneDid) {
  card.outputs = {"Speakers", "Mixer"};
  add_fonts(1);
  set_strip(synth, StripKind::channel, 0, {.gain_db = -12});
  set_master_volume(synth, 0.4f);
  set_master_eq(synth, std::vector<float>(48, -3), {}, true);
  set_song(synth, song_lasting(5), nullptr);
  play(synth);
  play_for(1);
  const float before = play_for(0.5);

  start_output(synth, "Mixer");
  EXPECT_EQ(synth.outputs.status, "Mixer · 48000 Hz · buffer 480 fr");
  EXPECT_THAT(card.in_use(), ElementsAre("Mixer"));
  play_for(0.5);
  ASSERT_GT(before, 0);
  // If the new engine missed the strip's -12 dB or the master volume, the sound would come out
  // about four times as loud.
  EXPECT_NEAR(play_for(0.5) / before, 1, 0.1);
  EXPECT_NEAR(song_position(synth), 2.5, 0.02);
}

TEST_F(Output, AClickForTheBandNeverReachesTheAudienceAfterARestart) {
  const auto click = [&] {
    send(synth, cmd::Click{});
    return play_for(0.3);
  };
  ASSERT_GT(click(), 0.01);
  // What the settings hold at a start, before the output opens.
  synth.outputs.click_route = synth::ClickRoute::device;
  start_output(synth, {});
  // The click has a route of its own but no device yet, so it must fall silent and not go to the
  // main output.
  EXPECT_EQ(click(), 0);

  card.outputs.push_back("Headphones");
  synth.outputs.click_device = "Headphones";
  start_output(synth, {});
  EXPECT_THAT(card.in_use(), ElementsAre("Speakers", "Headphones"));
  EXPECT_GT(click(), 0.01);
}

TEST_F(Output, WithoutADeviceTheSongKeepsTimeAndIsHeardOnceThereIsOne) {
  add_fonts(1);
  set_song(synth, song_lasting(60), nullptr);
  play(synth);
  card.unplug("Speakers");
  const double started = steady_seconds();
  start_output(synth, {});
  EXPECT_EQ(synth.outputs.status, "no audio output");
  EXPECT_TRUE(synth.outputs.output_error);
  while (song_position(synth) < 0.3 && steady_seconds() < started + 60) std::this_thread::yield();
  // The song may not run ahead of real time; the limit of 60 seconds in the loop only keeps a
  // stopped clock from hanging the test.
  EXPECT_GT(steady_seconds() - started, 0.25);

  card.outputs = {"Speakers"};
  start_output(synth, {});
  EXPECT_FALSE(synth.outputs.output_error);
  EXPECT_GT(play_for(0.3), 0.01);
  EXPECT_GE(song_position(synth), 0.59);
}

TEST_F(Output, IsLookedAtOnlyWhenItHasStalledAndThenEveryFiveSeconds) {
  std::vector<int> looks;
  for (int second = 0; second <= 21; ++second) {
    if (second <= 10) play_for(0.01);
    if (output_check_due(synth, second)) looks.push_back(second);
  }
  // The last block plays at second 10, so the stall is noticed at 15 and looked at again at 20;
  // the next look would come at 25.
  EXPECT_THAT(looks, ElementsAre(15, 20));
}

}  // namespace
}  // namespace zov::player
