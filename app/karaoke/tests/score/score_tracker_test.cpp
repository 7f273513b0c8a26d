#include "score/score_tracker.h"

#include <gtest/gtest.h>

#include "flow/now_playing.h"
#include "flow/start_song.h"
#include "score/score.h"
#include "support/test_app.h"
#include "synth/transport.h"
#include "zov_synth/engine/engine_live.h"
#include "zov_synth/mic/mic_shared.h"

namespace zov::player {
namespace {

TEST(ScoreTracker, CreditsSingingNearTheMelodyInAnyOctave) {
  const struct {
    float sung;
    int key;
    bool mic_on;
    double voiced;
    double on_pitch;
  } cases[] = {
      {60.5f, 0, true, 1, 1}, {47.5f, 0, true, 1, 1},          {61.5f, 0, true, 1, 0.5}, {63, 0, true, 1, 0},
      {63, 3, true, 1, 1},    {synth::no_note, 0, true, 0, 0}, {60, 0, false, 0, 0},
  };
  TestApp player;
  const auto song = player.write_song("A1");
  auto& mic = *player->synth.live.mic;
  for (const auto& [sung, key, mic_on, voiced, on_pitch] : cases) {
    start_song(player, song);
    player->playing.current->melody_notes = {{.start = 0.5, .end = 1.5, .note = 60}};
    set_key(player->synth, key);
    player.advance_until([&] {
      mic.set_param(synth::voice_strip, synth::MicParam::on, mic_on);
      mic.sung_note = sung;
      score_tracker_step(player);
      return song_position(player->synth) > 2;
    });
    EXPECT_NEAR(player->score.voiced, voiced, 0.03) << sung;
    EXPECT_NEAR(player->score.on_pitch, on_pitch, 0.03) << sung;
  }
}

}  // namespace
}  // namespace zov::player
