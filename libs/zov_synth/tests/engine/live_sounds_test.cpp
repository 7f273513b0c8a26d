/*
 * Sends one-shot samples and metronome clicks to a test rig and listens to the outputs. A steady
 * sample turns the set of sounding one-shots into a plain sum of gains, so the level tells which
 * are still playing. The click tests look at the sides, the second pair and the device queue to
 * find where a click went.
 */
#include "engine/rig.h"

namespace zov::synth::rig {
namespace {

cmd::PlaySample steady_sample(float gain, int id, float seconds = 2) {
  return {std::make_shared<const std::vector<float>>(std::lround(seconds * rate), steady_level), gain, id};
}

TEST(OneShots, ReplaceTheirNamesakesAndCrowdOutTheOldest) {
  Rig rig;
  rig.send(cmd::SetMasterGain{0.1f});
  rig.send(steady_sample(2, 1));
  rig.send(steady_sample(1, 1));
  EXPECT_THAT(rig.level(), is_gain(1)) << "whatever the master volume";
  // With id 1 still sounding these make nine, one over the limit of eight, so the oldest goes and
  // 8 * 0.1 is left.
  for (int id = 2; id <= 9; ++id) rig.send(steady_sample(0.1f, id));
  EXPECT_THAT(rig.level(), is_gain(0.8f));
  EXPECT_EQ(rig.live.one_shots.load(), 8u);
  rig.send(cmd::StopSample{5});
  EXPECT_THAT(rig.level(), is_gain(0.7f));
  rig.send(cmd::StopSample{});
  rig.send(steady_sample(1, 1, 0.1f));
  EXPECT_THAT(rig.level(), is_gain(0));
  EXPECT_EQ(rig.live.one_shots.load(), 0u) << "the short one has played out";
  // Two under id 1, eight under 2 to 9 and the short one make 11.
  EXPECT_EQ(rig.take_garbage(), 11u);
}

TEST(Metronome, ClicksWhereItIsRouted) {
  struct Case {
    ClickRoute route;
    std::size_t bus_count;
    std::array<bool, 2> on_main;  // left and right
    bool on_second_pair = false;
  };
  const Case cases[] = {{ClickRoute::mixed, 2, {true, true}},
                        {ClickRoute::split, 2, {false, true}},
                        {ClickRoute::pair, 2, {false, false}, true},
                        {ClickRoute::pair, 1, {true, true}},
                        {ClickRoute::device, 2, {false, false}}};
  for (const auto& [route, bus_count, on_main, on_second_pair] : cases) {
    Rig rig(bus_count);
    const auto queue = std::make_shared<ClickQueue>(click_queue_capacity);
    rig.send(cmd::SetClickQueue{queue});
    rig.send(cmd::SetClickRoute{route});
    rig.send(cmd::Click{});
    const auto sound = rig.render(0.2f, 0, 480);
    EXPECT_THAT(on_main,
                testing::ElementsAre(signals::peak(sound.left) > 0.4f, signals::peak(sound.right) > 0.4f));
    EXPECT_EQ(rig.live.bus_peaks[1].left.load() > 0, on_second_pair);
    EXPECT_EQ(queue->size(), route == ClickRoute::device ? 2400 : 0);
  }
}

TEST(Metronome, SplitKeepsTheMusicOnTheLeftAndAccentsSoundHigher) {
  Rig rig(instrument_of({steady_region()}), {.pan = 1});
  rig.send(cmd::SetClickRoute{ClickRoute::split});
  rig.midi({note_on(0)});
  // Despite its pan the music comes out on the left alone, which leaves the right side to the
  // click measured below.
  EXPECT_THAT(rig.level(), is_gain(0.5f, 0));
  for (const auto& [accent, hz] : {std::pair{false, 1100}, {true, 1600}}) {
    rig.send(cmd::Click{.accent = accent});
    EXPECT_NEAR(signals::frequency(signals::between(rig.render(0.1f).right, 0.002f, 0.04f)), hz, 2);
  }
}

}  // namespace
}  // namespace zov::synth::rig
