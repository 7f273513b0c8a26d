/*
 * Runs each kind of insert through shared checks, then measures single kinds against levels and
 * delays worked out from their knobs. The shared checks are parameterized by the kind's index and
 * cover block cutting, bypass, knobs and extreme values. The helpers build a new insert for each
 * sound, so results do not depend on what was played before. Noise made from the same seed is the
 * same again, which lets a test compare a processed sound with one generated afresh.
 */
#include "zov_synth/effects/insert.h"

#include <gtest/gtest.h>

#include "signals.h"
#include "zov_base/numeric.h"
#include "zov_synth/effects/param_specs.h"

namespace zov::synth {
namespace {

using namespace signals;
using enum InsertKind;

// The sound goes through as one block, which is the reference that differently cut blocks are held
// against.
Stereo through(InsertKind kind, InsertValues values, Stereo sound) {
  Insert({.kind = kind, .values = values}, rate).process(sound.span());
  return sound;
}

Stereo through(InsertKind kind, InsertValues values, const Mono& sound) {
  return through(kind, values, Stereo::of(sound));
}

// Reads the left side's second half, past the onset where filters and followers are still
// settling.
float gain_db(InsertKind kind, InsertValues values, float hz, float amplitude) {
  return gain_to_db(amplitude_at(second_half(through(kind, values, tone(hz, amplitude)).left), hz) /
                    amplitude);
}

// The two seeds make unrelated sides, so a mistake that swaps or mixes them shows.
Stereo stereo_noise(float amplitude) {
  return {noise(amplitude, 0.15f, 1), noise(amplitude, 0.15f, 2)};
}

class EveryInsert : public testing::TestWithParam<std::size_t> {
 protected:
  const InsertKind kind = static_cast<InsertKind>(GetParam());
};

TEST_P(EveryInsert, SoundsTheSameHoweverTheBlocksAreCutAndWhateverIsResent) {
  const auto params = InsertParams::of(kind);
  auto bypassed = params;
  bypassed.bypass = true;
  // Parameters of a different kind must leave a running insert as it is; fuzz gets tape, the
  // others get fuzz.
  const auto another_kind = InsertParams::of(kind == fuzz ? tape : fuzz);

  Insert insert(params, rate);
  auto sound = stereo_noise(0.5f);
  auto passed_by = stereo_noise(0.1f);
  // Blocks grow as 0, 1, 4, 13, 40 and so on, starting with an empty one. The assignment inside
  // the call cuts the last block to what is left, and the loop then steps by that shortened size.
  for (std::size_t at = 0, size = 0; at < sound.left.size(); at += size, size = 3 * size + 1) {
    insert.process(sound.span().subspan(at, size = std::min(size, sound.left.size() - at)));
    insert.set_params(bypassed);
    // Bypassed, the insert must return this sound untouched and also keep it out of its own state,
    // or the main sound would differ after the switch back.
    insert.process(passed_by.span());
    insert.set_params(params);
    insert.set_params(another_kind);
  }
  EXPECT_TRUE(sound == through(kind, params.values, stereo_noise(0.5f)));
  EXPECT_TRUE(passed_by == stereo_noise(0.1f));
}

TEST_P(EveryInsert, AnswersToEachOfItsKnobs) {
  auto swelling = Stereo{noise(0.7f, 0.6f, 1), noise(0.7f, 0.6f, 2)};
  std::size_t frame = 0;
  // Each 12000 frames begin with 2400 loud ones and go on nearly silent, so that thresholds are
  // crossed both ways and attack and release times can be heard.
  swelling.span().transform([&](Frame x) { return x * (frame++ % 12000 < 2400 ? 1.5f : 0.0005f); });
  auto usual = InsertParams::of(kind).values;
  if (kind == eq) usual[1] = 6;   // without gain the mid frequency is mute
  if (kind == wah) usual[1] = 5;  // as is the speed without Auto
  // An echo after 100 ms falls well inside the 0.6 s of sound.
  if (kind == delay) usual[0] = 100;

  const auto specs = insert_param_specs(kind);
  for (std::size_t knob = 0; knob < specs.size(); ++knob) {
    auto low = usual;
    auto high = usual;
    low[knob] = specs[knob].min;
    high[knob] = specs[knob].max;
    // Just one knob differs between the two runs, so equal output would mean that it does nothing.
    EXPECT_FALSE(through(kind, low, swelling) == through(kind, high, swelling)) << specs[knob].name;
  }
}

TEST_P(EveryInsert, StaysStableAtTheEndsOfItsKnobsAndAtAnyRate) {
  for (const float device_rate : {8000.f, 44100.f, 192000.f}) {
    for (unsigned ends = 0; ends < 16; ++ends) {
      InsertParams params{.kind = kind};
      // Bit number knob of ends picks the top or the bottom: ends = 5 sends knobs 0 and 2 to 1e9
      // and knobs 1 and 3 to -1e9. Values so far out rely on the insert to hold them within range.
      for (std::size_t knob = 0; knob < 4; ++knob) params.values[knob] = ends >> knob & 1 ? 1e9f : -1e9f;
      auto sound = stereo_noise(1);
      Insert(params, device_rate).process(sound.span());
      // A NaN fails this comparison too, so it covers non-finite output as well as runaway
      // feedback.
      ASSERT_TRUE(std::ranges::all_of(sound.left, [](float x) { return std::abs(x) < 200; }))
          << device_rate << ' ' << ends;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, EveryInsert, testing::Range(std::size_t{0}, insert_kind_count),
                         [](const auto& info) { return std::string(insert_kind_names[info.param]); });

TEST(Insert, NeutralSettingsChangeNothingAtAll) {
  for (const auto kind : {eq, filter, width}) {
    EXPECT_TRUE(through(kind, InsertParams::of(kind).values, stereo_noise(0.5f)) == stereo_noise(0.5f));
  }
}

// Small amplitudes keep the distorting kinds on the straight part of their curves, where a gain is
// well defined. The compressor shows both ends: a tone at -40 dB stays under the -20 dB threshold
// and gets the 7.5 dB of make-up, while one at 0 dB is 20 dB over, loses 15 of them at 4:1 and
// ends at -7.5.
TEST(Insert, ChangesTheLevelOfAToneAsItsKnobsSay) {
  const struct {
    InsertKind kind;
    InsertValues values;
    float hz, amplitude, db;
  } cases[] = {
      {eq, {6, 0, 1000, 0}, 40, 0.1f, 6},
      {eq, {0, -9, 2000, 0}, 2000, 0.1f, -9},
      {eq, {0, 0, 1000, 12}, 18000, 0.1f, 12},
      {filter, {400, 20000}, 100, 0.1f, -24},
      {filter, {20, 2000}, 2000, 0.1f, -3},
      {compressor, {-20, 4, 1, 1000}, 1000, 0.01f, 7.5f},
      {compressor, {-20, 4, 1, 1000}, 1000, 1, -7.5f},
      {limiter, {6, -6, 80}, 1000, 0.1f, 6},
      {limiter, {6, -6, 500}, 1000, 1, -6},
      {gate, {-30, 2, 10, -40}, 1000, 0.1f, 0},
      {gate, {-30, 2, 10, -40}, 1000, 0.01f, -40},
      {de_esser, {3000, -40, 100}, 200, 0.5f, 0},
      {de_esser, {3000, -40, 100}, 20000, 0.5f, -16.8f},
      {exciter, {1000, 12, 100}, 12000, 0.001f, 6},
      {exciter, {5000, 12, 100}, 200, 0.1f, 0},
      {drive, {20, 16000, 100, -6}, 1000, 0.001f, 14},
      {wah, {0, 0, 1, 10}, 350, 0.1f, 4.9f},
      {wah, {10, 0, 1, 10}, 2600, 0.1f, 4.9f},
      {wah, {10, 0, 1, 10}, 100, 0.1f, -16.5f},
      {amp_clean, {4, 5, 5, 5}, 1000, 0.001f, 8},
      {amp_crunch, {0, 5, 5, 6}, 800, 0.001f, 2.9f},
      {amp_lead, {5, 5, 5, 5}, 1000, 0.0001f, 24.9f},
      {amp_bass, {2, 5, 5, 5}, 500, 0.001f, 1},
      {overdrive, {4, 10, 5}, 1000, 0.001f, 12},
      {distortion, {5, 0, 0, 2}, 1000, 0.001f, 9.6f},
      {fuzz, {0, 10, 10}, 1000, 0.001f, 19},
      {tape, {10, 5, 10, 3}, 1000, 0.001f, 9.6f},
  };
  for (const auto& [kind, values, hz, amplitude, db] : cases) {
    EXPECT_NEAR(gain_db(kind, values, hz, amplitude), db, 0.3)
        << insert_kind_names[static_cast<int>(kind)] << ' ' << hz;
  }
}

TEST(Insert, TheDirtyOnesAddHarmonicsButNoOffset) {
  for (const auto kind :
       {drive, amp_clean, amp_crunch, amp_lead, amp_bass, overdrive, distortion, fuzz, tape}) {
    const auto sound = through(kind, InsertParams::of(kind).values, tone(400, 0.7f, 1)).left;
    // Level at 0 Hz is the constant offset, and 1200 Hz is the third harmonic of the tone.
    const auto level = [&](float hz) { return amplitude_at(second_half(sound), hz); };
    EXPECT_GT(level(1200), 0.03f * level(400)) << insert_kind_names[static_cast<int>(kind)];
    EXPECT_LT(level(0), 0.001f);
  }
}

TEST(Insert, ALargerCabinetIsDeeperAndDarker) {
  EXPECT_GT(gain_db(cabinet, {4, 5, 5, 0}, 90, 0.1f), gain_db(cabinet, {1, 5, 5, 0}, 90, 0.1f) + 6);
  EXPECT_LT(gain_db(cabinet, {4, 5, 5, 0}, 10000, 0.1f), gain_db(cabinet, {1, 5, 5, 0}, 10000, 0.1f) - 3);
  // Sizes 2.5 and 3 sound alike, so the knob is rounded to whole cabinets.
  EXPECT_TRUE(through(cabinet, {2.5f, 5, 5, 0}, impulse(0.01f)) ==
              through(cabinet, {3, 5, 5, 0}, impulse(0.01f)));
}

TEST(Insert, TheDelayEchoesOnTimeAndThenChangesSides) {
  // Only the left side gets an impulse. Its first echo stays left at 4800 frames, and the second
  // crosses to the right at 9600, where a small tolerance allows for the filter in the feedback.
  const auto sound = through(delay, {100, 50, 100, 16000}, Stereo{impulse(0.25f), impulse(0.25f, 0)});
  EXPECT_EQ(sound.left[0], 1);
  EXPECT_EQ(sound.left[4800], 1);
  EXPECT_EQ(peak(between(sound.left, 0.15f, 0.25f)), 0);
  EXPECT_NEAR(peak_index(sound.right), 9600, 2);
  EXPECT_EQ(through(delay, {1500, 0, 100, 6000}, impulse(1.6f)).left[72000], 1);
}

// The delays follow from the knobs at 48 kHz: 10 ms are 480 frames, and half of the 50 ms pitch
// window is 1200, plus one. The depths are zero so that the copies stand still.
TEST(Insert, TheDelayedOnesPutTheirCopyWhereItBelongs) {
  const struct {
    InsertKind kind;
    InsertValues values;
    float dry;
    std::size_t delay;
    float wet;
  } cases[] = {
      {chorus, {1, 0, 10, 100}, 0.5f, 480, 1},
      {flanger, {1, 0, 0, 100}, 0.5f, 24, 0.7f},
      {pitch, {0, 0, 50, 25}, 0.75f, 1201, 0.25f},
      {reverb, {50, 50, 100, 100}, 0.5f, 1214, 0.09f},
  };
  for (const auto& [kind, values, dry, delay, wet] : cases) {
    const auto sound = through(kind, values, impulse(0.1f)).left;
    EXPECT_EQ(sound[0], dry);
    EXPECT_NEAR(sound[delay], wet, 1e-4) << delay;
  }
}

TEST(Insert, PitchShiftsByItsInterval) {
  // Half a window is a whole number of periods, so the two heads agree.
  for (const auto& [semitones, cents, hz] :
       {std::array{12.f, 0.f, 800.f}, {-5, 0, 299.7f}, {0, 50, 411.7f}}) {
    // The expected pitches are 400 * 2^(semitones / 12): -5 gives 299.7 Hz, and 50 cents give
    // 411.7 Hz.
    EXPECT_NEAR(frequency(second_half(through(pitch, {semitones, cents, 50, 100}, tone(400, 0.5f)).left)), hz,
                0.5);
  }
}

TEST(Insert, ThePhaserSweepsANotch) {
  // Four all-passes at 1 kHz turn the phase by half a circle at tan(22.5 degrees) of that.
  EXPECT_LT(gain_db(phaser, {1, 0, 0, 100}, 415, 0.5f), -40);
  // At 1 kHz each all-pass turns a quarter circle, so four bring the copy back into phase.
  EXPECT_NEAR(gain_db(phaser, {1, 0, 0, 100}, 1000, 0.5f), 0, 0.1);
  EXPECT_GT(gain_db(phaser, {1, 100, 0, 100}, 415, 0.5f), -20);
}

TEST(Insert, TremoloPulsesTogetherOrInTurn) {
  // The last of 12001 frames is a quarter period into the 1 Hz swing, where a depth of 80 leaves
  // 0.2; taking turns puts the right side at its loudest then.
  const Mono steady(12001, 1);
  EXPECT_NEAR(through(tremolo, {1, 80, 0}, steady).right.back(), 0.2, 0.001);
  const auto panned = through(tremolo, {1, 80, 100}, steady);
  EXPECT_NEAR(panned.left.back(), 0.2, 0.001);
  EXPECT_NEAR(panned.right.back(), 1, 0.001);
}

TEST(Insert, WidthScalesTheSides) {
  EXPECT_TRUE(through(width, {0}, Stereo{{1}, {0}}) == (Stereo{{0.5f}, {0.5f}}));
  // Middle 0.5 and side 0.5 doubled to 1 give 1.5 and -0.5. The 7 has no partner on the right and
  // stays as it is.
  EXPECT_TRUE(through(width, {200}, Stereo{{1, 7}, {0}}) == (Stereo{{1.5f, 7}, {-0.5f}}));
}

// A loud first sample opens the gate. With the threshold at -20 dB it holds at -23 and closes at
// -25, so it shuts somewhat lower than it opens.
TEST(Insert, TheGateStaysOpenJustBelowItsThreshold) {
  const auto level_after_a_hit = [](float db) {
    Mono sound(24000, db_to_gain(db));
    sound.front() = 1;
    return through(gate, {-20, 1, 10, -80}, sound).left.back() / sound.back();
  };
  EXPECT_NEAR(level_after_a_hit(-23), 1, 0.001);
  EXPECT_NEAR(level_after_a_hit(-25), 0, 0.001);
}

TEST(Insert, PunchShapesTheHitAndTheRingApart) {
  Mono hit(9600, 0.01f);
  std::fill_n(hit.begin(), 2400, 0.4f);
  const auto shaped = through(punch, {6, -12, 0}, hit).left;
  // Frame 240 is 5 ms into the hit, and the last frame is 150 ms after the drop.
  EXPECT_NEAR(gain_to_db(shaped[240] / hit[240]), 6, 0.1);
  EXPECT_NEAR(gain_to_db(shaped.back() / hit.back()), -12, 0.1);
}

}  // namespace
}  // namespace zov::synth
