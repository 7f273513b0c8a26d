#include <gmock/gmock.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "synth/output.h"
#include "synth/synth_control.h"

#include "config/settings.h"
#include "crowd/cheer.h"
#include "crowd/crowd_clip.h"
#include "flow/now_playing.h"
#include "flow/play_queue.h"
#include "sound/audio_io.h"
#include "support/test_app.h"

namespace zov::crowd {
namespace {

float peak_of(const std::vector<float>& clip) {
  float peak = 0;
  for (const float sample : clip) peak = std::max(peak, std::abs(sample));
  return peak;
}

TEST(CrowdClip, IsTheSameEveryTimeAndKeptUnderTheRateAskedFor) {
  EXPECT_EQ(cached_clip(5, 4000), nullptr);
  const CrowdClip low = render_clip(9, 4000);
  EXPECT_EQ(cached_clip(5, 4000), low);
  EXPECT_EQ(render_clip(5, 4000), low);
  EXPECT_EQ(cached_clip(5, 8000), nullptr);

  // Both are made at 8000 Hz, each from its own start.
  const CrowdClip again = render_clip(5, 5000);
  EXPECT_NE(again, low);
  EXPECT_EQ(*again, *low);
  EXPECT_EQ(low->size(), 60000u);  // 7.5 s
  EXPECT_FLOAT_EQ(peak_of(*low), 0.85f);

  const CrowdClip fewest = render_clip(0, 4000);
  EXPECT_EQ(render_clip(1, 4000), fewest);
  EXPECT_EQ(fewest->size(), 24000u);  // 3 s
  EXPECT_NE(*render_clip(2, 4000), std::vector<float>(32000, 0.0f));
}

TEST(CrowdClip, ClapsAndWhistlesFillTheLength) {
  const CrowdClip clip = render_clip(4, 8000);
  ASSERT_EQ(clip->size(), 52000u);
  // Every second of an ovation has sound in it; the last one fades.
  for (std::size_t second = 0; second < 6; ++second) {
    const std::vector<float> part(clip->begin() + static_cast<std::ptrdiff_t>(second * 8000),
                                  clip->begin() + static_cast<std::ptrdiff_t>((second + 1) * 8000));
    EXPECT_GT(peak_of(part), 0.05f) << second;
  }
}

}  // namespace
}  // namespace zov::crowd

namespace zov::player {
namespace {

// The largest sample that the sound card plays over `seconds`.
float loudest(TestApp& player, double seconds) {
  player.sound_card.peak = 0;
  player.advance(seconds);
  return player.sound_card.peak;
}

std::uint32_t engine_rate(TestApp& player) {
  return static_cast<std::uint32_t>(std::lround(player->synth.outputs.rate));
}

// A clip not made yet is made, and sent, by a worker: frames pass at the pace of the clock on the wall
// until it sounds above the song's own tail, for at most 2 seconds.
bool heard_from_worker(TestApp& player) {
  player.sound_card.peak = 0;
  for (int frame = 0; frame < 200 && player.sound_card.peak < 0.05f; ++frame) {
    player.frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return player.sound_card.peak >= 0.05f;
}

TEST(CrowdCheer, PlaysTheClipForTheStarsAndANewOneCutsTheLast) {
  TestApp player({.settings = [](config::Settings& settings) { settings.show.crowd_level = 1; }});
  crowd_cheer(player, 1);
  ASSERT_TRUE(heard_from_worker(player));
  EXPECT_GT(loudest(player, 2.5), 0.3f);  // one star: 3 seconds
  player.advance(1);
  EXPECT_EQ(loudest(player, 1), 0);

  crowd::render_clip(5, engine_rate(player));
  crowd::render_clip(3, engine_rate(player));
  crowd_cheer(player, 5);
  EXPECT_GT(loudest(player, 1), 0.3f);
  crowd_cheer(player, 3);  // cuts the five stars off: it lasts 5.5 s, where they would have gone on for 6.5
  EXPECT_GT(loudest(player, 5.25), 0.3f);
  player.advance(0.5);
  EXPECT_EQ(loudest(player, 0.5), 0);
}

TEST(CrowdCheer, IsSilentAtLevelZero) {
  TestApp player({.settings = [](config::Settings& settings) { settings.show.crowd_level = 0; }});
  crowd_cheer(player, 5);
  EXPECT_EQ(loudest(player, 1), 0);
}

TEST(CrowdCheer, AnswersTheEndOfASongWhenTheCrowdIsOn) {
  for (const bool on : {false, true}) {
    TestApp player({.settings = [&](config::Settings& settings) { settings.show.crowd_fx = on; }});
    queue_song(player, player.write_song("A1"));
    ASSERT_TRUE(player.advance_until([&] { return player->playing.song_done; }));
    player.advance(1);  // the song's own tail
    // No score was made: four stars, 6.5 seconds.
    if (on) {
      ASSERT_TRUE(heard_from_worker(player));
      EXPECT_GT(loudest(player, 4), 0.05f);
    } else {
      EXPECT_LT(loudest(player, 4), 0.01f);
    }
  }
}

// A longer buffer that a stutter left owed opens a new output, which would silence the cheer: it waits for
// it.
TEST(CrowdCheer, IsNotCutOffByALongerBufferOwed) {
  TestApp player({.settings = [](config::Settings& settings) { settings.show.crowd_fx = true; }});
  crowd::render_clip(4, engine_rate(player));
  queue_song(player, player.write_song("A1"));
  player->audio.stutter_watch.restart_pending = true;
  ASSERT_TRUE(player.advance_until([&] { return player->playing.song_done; }));
  player.advance(1);
  player.take_toasts();
  EXPECT_GT(loudest(player, 4), 0.05f);  // four stars: 6.5 seconds
  EXPECT_THAT(player.take_toasts(), testing::IsEmpty());
  player.advance(3);
  EXPECT_THAT(player.take_toasts(), testing::ElementsAre(testing::StartsWith("เชื่อมต่อเสียงใหม่แล้ว")));
}

}  // namespace
}  // namespace zov::player
