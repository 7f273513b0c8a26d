/*
 * Checks how the player fills an output buffer from a decoded song and how its position converts
 * to milliseconds. The position counts frames of the song, may lie between two of them, and
 * carries over from one fill to the next.
 */
#include <gmock/gmock.h>

#include "core/player.h"

namespace zov::painter {
namespace {

using testing::Each;
using testing::ElementsAre;

// Each sample holds its own frame number, negated on the right, so an output value shows both the
// position and the channel it was read from.
DecodedSong ramp(std::size_t frames) {
  DecodedSong song{.sample_rate = 1000};
  for (std::size_t i = 0; i < frames; ++i) {
    song.left.push_back(static_cast<float>(i));
    song.right.push_back(-static_cast<float>(i));
  }
  return song;
}

TEST(FillFrames, InterpolatesAtHalfSpeedAndPlaysOneChannelOnBoth) {
  const auto song = ramp(10);
  PlayerState player;
  player.playing = true;
  player.speed = 0.5f;
  std::vector<float> out(6);
  fill_frames(player, song, 1.0, out, 2);
  EXPECT_THAT(out, ElementsAre(0, 0, 0.5f, -0.5f, 1, -1));
  EXPECT_DOUBLE_EQ(player.position, 1.5);

  player.listen = ListenMode::right;
  std::vector<float> four(4);
  fill_frames(player, song, 1.0, four, 4);
  // Playing goes on from 1.5 with the right channel on the first two outputs; the outputs beyond
  // them get silence.
  EXPECT_THAT(four, ElementsAre(-1.5f, -1.5f, 0, 0));
}

TEST(FillFrames, StopsAtTheEndAndIsSilentWhilePaused) {
  const auto song = ramp(3);
  PlayerState player;
  player.playing = true;
  std::vector<float> out(8);
  fill_frames(player, song, 1.0, out, 2);
  EXPECT_FALSE(player.playing);
  // Only frames 0 and 1 are heard: the position stops at 2, the last frame, which has no next one
  // to blend with.
  EXPECT_THAT(std::vector(out.begin() + 4, out.end()), Each(0.0f));
  EXPECT_DOUBLE_EQ(player.position, 2.0);

  // The buffer starts out filled with 9, which shows that a paused player writes zeros and does
  // not leave old samples in place.
  std::vector<float> paused(4, 9);
  fill_frames(player, song, 1.0, paused, 2);
  EXPECT_THAT(paused, Each(0.0f));
}

TEST(PlayerState, TellsAndSetsThePositionInMilliseconds) {
  PlayerState player;
  player.seek_ms(44100, 1500);
  EXPECT_DOUBLE_EQ(player.position, 66150);
  EXPECT_EQ(player.position_ms(44100), 1500u);
}

}  // namespace
}  // namespace zov::painter
