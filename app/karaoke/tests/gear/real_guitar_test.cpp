/*
 * Tests the guitar voicing first as a plain function and then in a running player.
 * guitar_rig_for_program takes a MIDI program and the strip as it is, and returns the strip with a
 * chain of inserts, or nothing for a program that is no guitar. In the player the chains come only
 * once a song has run for a while, so the tests advance the clock before they look at the mixer.
 * The host's own strips must come back when the song changes or the setting is switched off.
 */
#include "gear/real_guitar.h"

#include <gmock/gmock.h>

#include <limits>

#include "config/settings.h"
#include "flow/start_song.h"
#include "mix/mix_memory.h"
#include "sound/sound_actions.h"
#include "support/test_app.h"
#include "synth/mixer.h"
#include "zov_fixtures/midi.h"

namespace zov::player {
namespace {

using enum synth::InsertKind;
using synth::InsertParams;
using synth::StripParams;

constexpr float nan = std::numeric_limits<float>::quiet_NaN();
constexpr float inf = std::numeric_limits<float>::infinity();

// Skips empty slots, so the result tells the order of the inserts but not the slots they are in.
std::vector<synth::InsertKind> kinds(const StripParams& strip) {
  std::vector<synth::InsertKind> found;
  for (const auto& slot : strip.fx) {
    if (slot) found.push_back(slot->kind);
  }
  return found;
}

TEST(GuitarRigForProgram, GivesOnlyGuitarsAChain) {
  // Counted from 0, the guitars are programs 24 to 31, so 23 and 32 are the neighbours on either
  // side. Values from 128 up are no MIDI programs but still fit the byte.
  for (const int program : {0, 23, 32, 127, 128, 200, 255}) {
    EXPECT_EQ(gear::guitar_rig_for_program(program, {}), std::nullopt) << program;
  }
  struct Case {
    std::uint8_t program;
    std::vector<synth::InsertKind> chain;
    float hpf_hz, lpf_hz;
  };
  for (const auto& [program, chain, hpf_hz, lpf_hz] : {
           Case{24, {compressor, tape, chorus, reverb}, 80, 12000},
           Case{25, {compressor, tape, chorus, reverb}, 90, 14000},
           Case{26, {compressor, amp_clean, cabinet, reverb}, 80, 9000},
           Case{28, {compressor, amp_clean, cabinet, reverb}, 80, 11000},
           Case{29, {compressor, cabinet, reverb}, 90, 7500},
           Case{31, {compressor, amp_clean, cabinet, reverb}, 80, 11000},
       }) {
    const auto strip = gear::guitar_rig_for_program(program, {});
    ASSERT_TRUE(strip) << int(program);
    EXPECT_EQ(kinds(*strip), chain) << int(program);
    EXPECT_EQ(strip->hpf_hz, hpf_hz);
    EXPECT_EQ(strip->lpf_hz, lpf_hz);
    EXPECT_FALSE(strip->eq_off || strip->fx_off || strip->fx_bypass);
    EXPECT_EQ(strip->eq_mid_hz, 400);
  }
  // As with program 29, no amp stands between compressor and cabinet, which puts the cabinet in
  // slot 1.
  EXPECT_EQ(gear::guitar_rig_for_program(30, {})->fx[1], (InsertParams{cabinet, false, {4, 5, 5, 0}}));
}

TEST(GuitarRigForProgram, KeepsWhatIsAlreadyBeyondItsLimitsAndTheRig) {
  const InsertParams amp = InsertParams::of(amp_lead);
  // Mixes values that are not finite, which must give way to the chain's own, with finite ones
  // that already go further than the chain would.
  StripParams own{
      .gain_db = nan, .eq_low_db = -inf, .eq_mid_db = -6, .eq_hmid_db = 4, .hpf_hz = 200, .lpf_hz = nan};
  own.fx[4] = InsertParams::of(delay);
  own.rig[0] = amp;
  const StripParams strip = gear::guitar_rig_for_program(25, own).value();
  // Program 25 asks for 90 Hz, and the strip's 200 Hz already cuts more, so it stays. The low-pass
  // below was NaN and takes the chain's 14000 Hz.
  EXPECT_EQ(strip.hpf_hz, 200);
  EXPECT_EQ(strip.lpf_hz, 14000);
  EXPECT_EQ(strip.eq_low_db, 1);
  EXPECT_EQ(strip.eq_mid_db, -6);
  EXPECT_EQ(strip.eq_hmid_db, 4);
  EXPECT_EQ(strip.gain_db, 0);
  // The four inserts of this chain replace the whole row, so the delay in the fifth slot goes,
  // while the rig is left alone.
  EXPECT_FALSE(strip.fx[4]);
  EXPECT_EQ(strip.rig[0], amp);
}

// A distortion guitar, a steel-string one and a bass; the drum channel has a guitar program, and
// channel 4 one without notes.
Bytes band_music() {
  fixtures::MidiTrack band;
  for (const auto& [channel, program] : {std::pair{0, 30}, {1, 25}, {2, 33}, {9, 29}}) {
    band.program(0, channel, program).note(0, 9600, channel, 48);
  }
  return fixtures::midi_file({band.program(0, 4, 27)});
}

class RealGuitar : public testing::Test {
 protected:
  // Takes a compressor in the first slot as the mark of a voiced channel, because every chain
  // tested above begins with one. A compressor put there by hand would count as well.
  std::vector<std::size_t> amped_channels() {
    std::vector<std::size_t> found;
    for (std::size_t channel = 0; channel < channel_count; ++channel) {
      const auto& first = player->synth.mixer.channels[channel].fx[0];
      if (first && first->kind == compressor) found.push_back(channel);
    }
    return found;
  }

  TestApp player{{.settings = [](config::Settings& settings) { settings.feel.guitar_real = true; }}};
  songdb::Song band_song = player.write_song("band", band_music());
};

TEST_F(RealGuitar, VoicesTheGuitarsOfOneSongOnceItHasSettled) {
  // Set before the song starts, so it belongs to the host and has to outlast the voicing.
  set_strip(player->synth, StripKind::channel, 1, {.gain_db = -3});
  start_song(player, band_song);
  player.advance(0.5);
  EXPECT_THAT(amped_channels(), testing::ElementsAre());

  // This makes 0.8 seconds in all; at 0.5 the strips were still untouched.
  player.advance(0.3);
  EXPECT_THAT(amped_channels(), testing::ElementsAre(0, 1));
  EXPECT_EQ(player->synth.mixer.channels[0].lpf_hz, 7500);
  EXPECT_EQ(player->synth.mixer.channels[1].gain_db, -3);
  // The mix to be kept shows the host's strips even while the mixer plays the chains, so a voicing
  // does not end up among the host's settings.
  const MixerState kept = general_mix(player);
  EXPECT_EQ(kept.channels[0], StripParams{});
  EXPECT_EQ(kept.channels[1], StripParams{.gain_db = -3});

  start_song(player, player.write_song("piano"));
  // The strips are back as soon as the next song starts, with no need to advance the clock.
  EXPECT_EQ(player->synth.mixer.channels[0], StripParams{});
  EXPECT_EQ(player->synth.mixer.channels[1], StripParams{.gain_db = -3});
}

TEST_F(RealGuitar, TurningItOffMidSongGivesTheStripsBackAndOnAgainTakesThem) {
  start_song(player, band_song);
  player.advance(0.8);
  ASSERT_THAT(amped_channels(), testing::ElementsAre(0, 1));

  toggle_real_guitar(player);
  EXPECT_THAT(amped_channels(), testing::ElementsAre());
  EXPECT_EQ(player->synth.mixer.channels[0], StripParams{});
  // Switching off works at once; this step shows that the running song is not voiced again
  // afterwards.
  player.advance(0.1);
  EXPECT_THAT(amped_channels(), testing::ElementsAre());

  toggle_real_guitar(player);
  // A tenth of a second is enough now, since the song settled long ago and the wait does not begin
  // anew.
  player.advance(0.1);
  EXPECT_THAT(amped_channels(), testing::ElementsAre(0, 1));
}

TEST_F(RealGuitar, WaitsForNoProgramThatTheSongNeverGives) {
  fixtures::MidiTrack band;
  // A wait for every sounding channel to get its program would never end here, and channel 0 would
  // stay without its chain.
  band.program(0, 0, 30).note(0, 9600, 0, 48).note(0, 9600, 6, 60);  // channel 6 never gets a program
  start_song(player, player.write_song("unnamed", fixtures::midi_file({band})));
  player.advance(0.8);
  EXPECT_THAT(amped_channels(), testing::ElementsAre(0));
}

TEST_F(RealGuitar, SparesALockedMixAndWaitsForTheSetting) {
  start_song(player, band_song);
  lock_song_mix(player);
  player.advance(0.8);
  EXPECT_THAT(amped_channels(), testing::ElementsAre());

  unlock_song_mix(player, show_pass(player, LockedButton::forget_song_mix).value());
  // Switched off before the clock moves again, so that it is now the setting, and no longer the
  // lock, that keeps the chains away.
  player->settings.feel.guitar_real = false;
  player.advance(0.1);
  EXPECT_THAT(amped_channels(), testing::ElementsAre());
}

}  // namespace
}  // namespace zov::player
