/*
 * Plays songs through the whole app and checks which mixer channels get an automatic EQ. It
 * arrives between 0.5 and 0.8 seconds into a song, so the tests advance past that point before
 * they look. It must keep apart from the user's own mixer settings, which last from song to song.
 */
#include <gmock/gmock.h>

#include "app/life_cycle.h"
#include "config/settings.h"
#include "flow/start_song.h"
#include "mix/mix_memory.h"
#include "support/test_app.h"
#include "synth/mixer.h"
#include "zov_fixtures/midi.h"

namespace zov::player {
namespace {

using testing::ElementsAre;

// A bass, a flute, a sound effect, the melody and the drums; channel 4 has a program but no notes.
Bytes band_music() {
  fixtures::MidiTrack band;
  for (const auto& [channel, program] : {std::pair{1, 33}, {2, 73}, {3, 122}, {8, 0}, {9, 0}}) {
    band.program(0, channel, program).note(0, 9600, channel, 48);
  }
  // Channel 4 is there to show that a program without notes earns no EQ.
  return fixtures::midi_file({band.program(0, 4, 0)});
}

struct AutoEq : testing::Test {
  std::vector<std::size_t> channels_with_eq() {
    std::vector<std::size_t> found;
    for (std::size_t channel = 0; channel < channel_count; ++channel) {
      // A channel counts as shaped when its EQ is switched on, whoever did it, so the user's own
      // appear here too.
      if (!player->synth.mixer.channels[channel].eq_off) found.push_back(channel);
    }
    return found;
  }

  TestApp player;
  songdb::Song band_song = player.write_song("band", band_music());
};

TEST_F(AutoEq, ShapesTheInstrumentsOfOneSongAndLeavesTheUsersEqAlone) {
  set_strip(player->synth, StripKind::channel, 2, {.eq_low_db = 5, .eq_off = false});
  start_song(player, band_song);
  player.advance(0.5);
  EXPECT_THAT(channels_with_eq(), ElementsAre(2));

  player.advance(0.3);
  // The bass gains an EQ and the flute keeps the user's; the effect, melody and drums get none.
  EXPECT_THAT(channels_with_eq(), ElementsAre(1, 2));
  EXPECT_EQ(player->synth.mixer.channels[1].lpf_hz, 6000);
  EXPECT_EQ(player->synth.mixer.channels[2].eq_low_db, 5);

  start_song(player, player.write_song("piano"));
  player.advance(0.8);
  // The bass loses its EQ with its song, while the user's on channel 2 stays.
  EXPECT_THAT(channels_with_eq(), ElementsAre(0, 2));
}

TEST_F(AutoEq, NeitherItNorAPartMuteOutlivesARestart) {
  player->settings.show.part_lock = {true, false, false, false};
  start_song(player, band_song);
  player.advance(0.8);
  ASSERT_TRUE(player->synth.mixer.channels[1].mute && !player->synth.mixer.channels[1].eq_off);

  // Saved while the mute and the EQ are both in force, so anything wrongly written would come back
  // at the restart.
  save(player);
  player.start();

  EXPECT_EQ(player->synth.mixer.channels[1], synth::StripParams{});
}

TEST_F(AutoEq, SparesALockedMix) {
  start_song(player, band_song);
  // Locked after the start but before the EQ is due, so it has to be checked when the EQ would be
  // applied.
  lock_song_mix(player);
  player.advance(0.8);
  EXPECT_THAT(channels_with_eq(), ElementsAre());
}

}  // namespace
}  // namespace zov::player
