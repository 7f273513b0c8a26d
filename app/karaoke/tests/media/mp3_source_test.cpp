#include "media/mp3_source.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace zov::player {
namespace {

void send(BlockPipe& pipe, std::vector<float> samples, std::uint32_t channels) {
  ASSERT_TRUE(pipe.full.try_push(std::make_unique<AudioChunk>(AudioChunk{std::move(samples), channels})));
}

std::vector<Frame> drain(Mp3Source& source) {
  std::vector<Frame> frames;
  while (const auto frame = source.next_frame()) frames.push_back(*frame);
  return frames;
}

TEST(Mp3Source, ReadsEachBlockByItsOwnChannels) {
  const auto pipe = std::make_shared<BlockPipe>();
  send(*pipe, {1, 2}, 1);                                // mono: both sides
  send(*pipe, {3, 4, 9, 9, 9, 9, 5, 6, 9, 9, 9, 9}, 6);  // 5.1: its first two channels
  pipe->finished = true;
  Mp3Source source(pipe, 1.0, 0, 48000);
  const auto frames = drain(source);
  EXPECT_EQ(frames, (std::vector<Frame>{{1, 1}, {2, 2}, {3, 4}, {5, 6}}));  // to the track's last frame
  EXPECT_TRUE(source.ended());
}

TEST(Mp3Source, ConvertsTheRateAndCountsTheTrackTime) {
  const auto pipe = std::make_shared<BlockPipe>();
  std::vector<float> ramp(44100);
  for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i);
  send(*pipe, ramp, 1);
  pipe->finished = true;
  Mp3Source source(pipe, 44100.0 / 48000, 90'000'000, 44100);
  const auto frames = drain(source);
  EXPECT_NEAR(static_cast<double>(frames.size()), 48000, 2);
  EXPECT_NEAR(frames[24000].first, 24000 * 0.91875, 0.05);
  EXPECT_EQ(source.position_us(), 91'000'000u);
}

// A tone converted between the usual rates keeps its level within 0.3 dB up to 16 kHz, where linear
// interpolation loses 4 dB, and what is left beside it (images, aliases, noise) stays 40 dB under it.
TEST(Mp3Source, KeepsTheTopEndAcrossRates) {
  struct Case {
    double from, to, hz;
  };
  for (const Case c : {Case{44100, 48000, 1000}, Case{44100, 48000, 12000}, Case{44100, 48000, 16000},
                       Case{48000, 44100, 1000}, Case{48000, 44100, 16000}, Case{22050, 48000, 8000}}) {
    SCOPED_TRACE(testing::Message() << c.from << " to " << c.to << " Hz, a tone of " << c.hz);
    const auto pipe = std::make_shared<BlockPipe>();
    const auto frames = static_cast<std::size_t>(c.from / 2);
    std::vector<float> tone(frames * 2);
    for (std::size_t i = 0; i < frames; ++i) {
      tone[2 * i] =
          static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * c.hz * static_cast<double>(i) / c.from));
      tone[2 * i + 1] = tone[2 * i];
    }
    send(*pipe, tone, 2);
    pipe->finished = true;
    const double step = c.from / c.to;
    Mp3Source source(pipe, step, 0, static_cast<std::uint32_t>(c.from));
    const auto out = drain(source);
    ASSERT_NEAR(static_cast<double>(out.size()), static_cast<double>(frames) / step, 2);

    // The tone at the output's times, fitted by its sine and cosine parts; the rest is what should not be.
    const std::size_t first = 100, last = out.size() - 100;
    const auto angle = [&](std::size_t n) {
      return 2 * std::numbers::pi * c.hz * static_cast<double>(n) * step / c.from;
    };
    double sine = 0, cosine = 0;
    for (std::size_t n = first; n < last; ++n) {
      sine += out[n].first * std::sin(angle(n));
      cosine += out[n].first * std::cos(angle(n));
    }
    sine *= 2.0 / static_cast<double>(last - first);
    cosine *= 2.0 / static_cast<double>(last - first);
    double kept = 0, rest = 0;
    for (std::size_t n = first; n < last; ++n) {
      const double fitted = sine * std::sin(angle(n)) + cosine * std::cos(angle(n));
      kept += fitted * fitted;
      rest += (out[n].first - fitted) * (out[n].first - fitted);
      ASSERT_EQ(out[n].first, out[n].second);
    }
    EXPECT_NEAR(20 * std::log10(std::hypot(sine, cosine) / 0.5), 0, 0.3);
    EXPECT_NEAR(std::atan2(cosine, sine), 0, 0.01);  // on time
    EXPECT_LT(10 * std::log10(rest / kept), -40);
  }
}

TEST(Mp3Source, HoldsTheLastFrameWhileTheDecoderIsBehind) {
  const auto pipe = std::make_shared<BlockPipe>();
  send(*pipe, {1, 2, 3}, 1);
  Mp3Source source(pipe, 1.0, 0, 48000);
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(source.next_frame());
  EXPECT_EQ(source.next_frame(), Frame(3, 3));
  EXPECT_FALSE(source.ended());
  const auto held = source.position_us();
  EXPECT_EQ(source.next_frame(), Frame(3, 3));
  EXPECT_EQ(source.position_us(), held);
}

TEST(Mp3Source, HandsPlayedBlocksBackToBeFreedElsewhere) {
  const auto pipe = std::make_shared<BlockPipe>();
  send(*pipe, {1}, 1);
  send(*pipe, {2}, 1);
  send(*pipe, {3}, 1);
  Mp3Source source(pipe, 1.0, 0, 48000);
  source.next_frame();
  source.next_frame();
  EXPECT_TRUE(pipe->spent.try_pop());
}

}  // namespace
}  // namespace zov::player
