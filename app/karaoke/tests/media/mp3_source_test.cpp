/*
 * Checks how a source turns decoded blocks into output frames, with the decoder's part played by
 * hand. A test pushes blocks into a BlockPipe, sets finished if the track is to end, and reads
 * frames one at a time. The source takes blocks from the full queue and returns used ones through
 * spent.
 */
#include "media/mp3_source.h"

#include <gtest/gtest.h>

namespace zov::player {
namespace {

// Hands the block over to the pipe, and fails the test if the queue has no room.
void send(BlockPipe& pipe, std::vector<float> samples, std::uint32_t channels) {
  ASSERT_TRUE(pipe.full.try_push(std::make_unique<AudioChunk>(AudioChunk{std::move(samples), channels})));
}

// Use it only on a finished pipe: an unfinished one repeats its last frame and the loop would not
// end.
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
  // The step is track rate over device rate, 0.91875, so 44100 samples make about 48000 frames.
  // Each sample equals its index, so frame 24000 reads 22050. The position starts at 90 s and
  // gains the 1 s played.
  Mp3Source source(pipe, 44100.0 / 48000, 90'000'000, 44100);
  const auto frames = drain(source);
  EXPECT_NEAR(static_cast<double>(frames.size()), 48000, 2);
  EXPECT_NEAR(frames[24000].first, 24000 * 0.91875, 0.05);
  EXPECT_EQ(source.position_us(), 91'000'000u);
}

// Each output frame lies on the straight line between the two decoded frames around it, up to the track's
// last frame and no further.
TEST(Mp3Source, InterpolatesBetweenTheFramesAroundThePlaceRead) {
  struct Case {
    double step;
    std::vector<Frame> out;
  };
  // With a step of 0.75 the places read are 0, 0.75 and 1.5; the next, 2.25, lies past the last
  // frame at 2. Place 0.75 gives 0 + 0.75 × 2 = 1.5 on the left.
  const Case cases[] = {
      {0.5, {{0, 10}, {1, 9}, {2, 8}, {3, 7}, {4, 6}}},
      {0.75, {{0, 10}, {1.5f, 8.5f}, {3, 7}}},
      {2, {{0, 10}, {4, 6}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    const auto pipe = std::make_shared<BlockPipe>();
    send(*pipe, {0, 10, 2, 8, 4, 6}, 2);
    pipe->finished = true;
    Mp3Source source(pipe, c.step, 0, 48000);
    EXPECT_EQ(drain(source), c.out);
  }
}

TEST(Mp3Source, HoldsTheLastFrameWhileTheDecoderIsBehind) {
  const auto pipe = std::make_shared<BlockPipe>();
  send(*pipe, {1, 2, 3}, 1);
  // finished is not set, so running dry means waiting: the last frame repeats, the source has not
  // ended and the position stands still.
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
