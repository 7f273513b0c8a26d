/*
 * Feeds a microphone's jitter buffer by hand and renders music blocks against it. The number of
 * frames in a block that carry the voice shows whether playback waits, runs dry or drops old
 * sound.
 */
#include <gtest/gtest.h>

#include "signals.h"
#include "zov_synth/mic/mic_shared.h"

namespace zov::synth {
namespace {

constexpr std::size_t block = 480;
constexpr std::size_t ms = 48;

struct JitterBuffer : testing::Test {
  JitterBuffer() { shared.start(48000); }

  void capture(std::size_t frames) { shared.voice.write(std::vector(frames, Frame{0.5f, 0.25f})); }

  // How many frames of one block got the microphone added.
  std::size_t render() {
    // Music of 1 becomes 1.5 on the right only where the captured 0.25 arrives at twice its size,
    // so silent or partly faded frames do not count.
    auto music = signals::Stereo::of(signals::Mono(block, 1));
    mic::process(shared, music.span(), 2);
    return std::ranges::count(music.right, 1.5f);
  }

  MicShared shared;
};

TEST_F(JitterBuffer, WaitsForTheCushionOfTheLatencyPreset) {
  shared.set_param(voice_strip, MicParam::latency, 2);
  capture(block + 10 * ms - 1);
  EXPECT_EQ(render(), 0);
  capture(1);
  EXPECT_EQ(render(), block);
  shared.reset();
  EXPECT_EQ(render(), 0);
}

TEST_F(JitterBuffer, DeepensAfterRunningDryAndRelaxesAfterALongCalm) {
  capture(block + 4 * ms);
  EXPECT_EQ(render(), block);
  EXPECT_EQ(render(), 4 * ms);
  EXPECT_EQ(shared.target_fill, 6 * ms);

  capture(6 * ms);
  // A round is 3000 blocks of 10 ms, so the cushion shrinks by 1 ms in 30 s and stops at 4 ms.
  for (const auto cushion : {5 * ms, 4 * ms, 4 * ms}) {
    for (int i = 0; i < 3000; ++i) {
      capture(block);
      ASSERT_EQ(render(), block);
    }
    EXPECT_EQ(shared.target_fill, cushion);
  }
  EXPECT_NEAR(shared.latency_ms, 16, 0.01);
}

TEST_F(JitterBuffer, CutsABacklogInOneStep) {
  capture(block + 44 * ms + 1);
  EXPECT_EQ(render(), block);
  EXPECT_EQ(shared.voice.size(), 9 * ms);
}

}  // namespace
}  // namespace zov::synth
