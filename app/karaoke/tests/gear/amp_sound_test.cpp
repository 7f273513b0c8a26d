// Each amp as the engine plays it, on the sine of the test bank.
#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "flow/start_song.h"
#include "gear/amp_models.h"
#include "support/test_app.h"
#include "synth/mixer.h"
#include "zov_fixtures/midi.h"

namespace zov::player {
namespace {

// The bank's sine sounds 441 Hz at key 60.
constexpr double tone_hz = 220.5;
// Twelve keys, one octave, below key 60, which halves 441 Hz to 220.5 Hz.
constexpr int tone_key = 48;

// The amplitude at `hz` of the left channel, through a Hann window.
double amplitude_at(std::span<const float> stereo, double hz) {
  // Left and right samples alternate, so there are half as many frames as floats, and 2 * i is the
  // left one. An empty span would end in 0 / 0, which is NaN.
  const std::size_t frames = stereo.size() / 2;
  const double step = 2 * std::numbers::pi * hz / TestSoundCard::rate;
  double re = 0, im = 0;
  for (std::size_t i = 0; i < frames; ++i) {
    const double window = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / double(frames));
    re += window * stereo[2 * i] * std::cos(step * double(i));
    im += window * stereo[2 * i] * std::sin(step * double(i));
  }
  // The window averages one half and matching a sine with itself gives another half, so a sine of
  // amplitude 1 over 1000 frames sums to about 250, and 4 * 250 / 1000 is 1 again. hypot makes the
  // result independent of the phase.
  return 4 * std::hypot(re, im) / double(frames);
}

struct Heard {
  double fundamental = 0;
  double distortion = 0;  // the harmonics' amplitude over the fundamental's
};

class AmpSound : public testing::Test {
 protected:
  // Plays the tone for a second before taping half a second, so the measurement leaves out the
  // start of the note. The player is shared by all the rigs of a test, hence the tape and the
  // non-finite count are cleared each time.
  Heard play_through(const gear::Rig& rig) {
    set_strip(player->synth, StripKind::channel, 0, {.rig = rig});
    start_song(player, tone);
    player.advance(1.0);
    player.sound_card.tape.clear();
    player.sound_card.non_finite = 0;
    player.sound_card.taping = true;
    player.advance(0.5);
    player.sound_card.taping = false;

    Heard heard{.fundamental = amplitude_at(player.sound_card.tape, tone_hz)};
    double harmonics = 0;
    // Harmonics 2 to 12 lie from 441 to 2646 Hz; their squares are summed here and the root is
    // taken below.
    for (int n = 2; n <= 12; ++n) harmonics += std::pow(amplitude_at(player.sound_card.tape, n * tone_hz), 2);
    heard.distortion = std::sqrt(harmonics) / heard.fundamental;
    return heard;
  }

  // Must be declared before the song, whose initialiser already writes through it.
  TestApp player;
  songdb::Song tone =
      player.write_song("tone", fixtures::midi_file({fixtures::MidiTrack().note(0, 9600, 0, tone_key)}));
};

TEST_F(AmpSound, EveryModelIsHeardAndTheHighGainOneDistortsMostOverTheCleanOne) {
  std::vector<double> distortion;
  for (const bool bass : {false, true}) {
    for (const gear::AmpModel& model : gear::amp_models(bass)) {
      const Heard heard = play_through(gear::rig_from_model(model, bass));
      EXPECT_EQ(player.sound_card.non_finite, 0u) << model.name;
      EXPECT_GT(heard.fundamental, 0.01) << model.name;
      distortion.push_back(heard.distortion);
    }
  }
  // The list follows the loops, with the models for bass = false first, so reordering the models
  // changes which ones 0 and 6 stand for.
  EXPECT_GT(distortion[6], 2 * distortion[0]) << testing::PrintToString(distortion);
}

}  // namespace
}  // namespace zov::player
