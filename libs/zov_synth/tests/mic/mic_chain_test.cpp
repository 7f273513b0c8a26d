/*
 * Plays synthetic tones, noise and impulses through the microphone chain and measures what reaches
 * the shared rings. Rig ties a processor to the MicShared it works on; sing pushes a voice through
 * in pieces and drain collects the resulting frames. Settings and meters travel through the same
 * shared object, so a test can change a setting between two calls of sing while the processor
 * keeps its state.
 */
#include <gtest/gtest.h>

#include "mic/voice_dynamics.h"
#include "signals.h"
#include "zov_base/numeric.h"
#include "zov_synth/mic/mic_processor.h"
#include "zov_synth/mic/mic_shared.h"
#include "zov_synth/mic/strip_eq.h"

namespace zov::synth {
namespace {

using namespace signals;
using enum MicParam;
using Settings = std::vector<std::pair<MicParam, float>>;

Stereo drain(Ring<Frame>& ring, Stereo sound = {}) {
  for (Frame frame; ring.read({&frame, 1}) == 1;) {
    sound.left.push_back(frame.left);
    sound.right.push_back(frame.right);
  }
  return sound;
}

// A mono microphone, and one strip that is on with every effect off.
struct Rig {
  explicit Rig(const Settings& settings = {}, std::size_t strip = voice_strip, float capture_rate = rate)
      : processor(capture_rate, rate, shared) {
    shared->set_param(strip, on, 1);
    // The effects go off before the test's own settings are applied, so a test can switch one back
    // on.
    for (const auto effect : {compressor, reverb, doubler, echo}) shared->set_param(strip, effect, 0);
    for (const auto& [param, value] : settings) shared->set_param(strip, param, value);
  }

  Stereo sing(std::span<const float> voice) {
    Stereo heard;
    // Emptying the voice ring after every 700 frames keeps a long voice from filling it. The last
    // piece may be shorter.
    for (std::size_t at = 0; at < voice.size(); at += 700) {
      processor.process(voice.subspan(at, std::min<std::size_t>(700, voice.size() - at)), 1);
      heard = drain(shared->voice, std::move(heard));
    }
    return heard;
  }

  // Members are built in this order, and the processor's constructor takes this pointer, so it has
  // to stay first.
  std::shared_ptr<MicShared> shared = std::make_shared<MicShared>();
  MicProcessor processor;
};

float hz_of(float note) {
  return 440 * std::exp2((note - 69) / 12);
}

TEST(MicChain, ChangesTheLevelOfAToneAsItsKnobsSay) {
  // The decibels are the change from input to output on the left side. A gain of 30 dB counts as
  // 18, NAN as the bottom of -40, and a full pan to the left adds 3. With the gate at -79 even a
  // tone at -100 dB passes, and auto level leaves a very quiet tone alone instead of raising it.
  const struct {
    Settings settings;
    float hz, amplitude, db;
  } cases[] = {
      {{}, 1000, 0.1f, 0},
      {{}, 90, 0.1f, -3},
      {{{gain_db, 30}}, 1000, 0.01f, 18},
      {{{gain_db, NAN}}, 1000, 0.1f, -40},
      {{{pan, -1}}, 1000, 0.1f, 3},
      {{{high_mid_db, -6}, {high_mid_hz, 2000}}, 2000, 0.1f, -6},
      {{{compressor, 0.35f}}, 1000, 0.1f, 2.1f},
      {{{compressor, 0.35f}}, 1000, 0.5f, -5.4f},
      {{{gate_db, -30}}, 1000, 0.1f, 0},
      {{{gate_db, -79}}, 1000, 0.00001f, 0},
      {{{auto_level, 1}}, 1000, 0.9f, -9},
      {{{auto_level, 1}}, 1000, 0.001f, 0},
  };
  for (const auto& [settings, hz, amplitude, db] : cases) {
    const auto heard = Rig(settings).sing(tone(hz, amplitude, 2)).left;
    EXPECT_NEAR(gain_to_db(amplitude_at(second_half(heard), hz) / amplitude), db, 0.3)
        << hz << ' ' << amplitude;
  }
  EXPECT_EQ(peak(Rig({{gate_db, -30}}).sing(tone(1000, 0.01f)).left), 0);
}

TEST(MicChain, TheGateStaysOpenOnASteadyLevelJustAboveItsThreshold) {
  VoiceGate gate(rate);
  gate.tune(-40);
  const float level = 1.0002f * db_to_gain(-40.0f);  // above the threshold, but not after one decay step
  float gain = 0;
  // The sign flips with every sample while the size stays the same, so the gate sees one steady
  // level for a whole second.
  for (int i = 0; i < static_cast<int>(rate); ++i) gain = gate.gain_for(i % 2 == 0 ? level : -level);
  EXPECT_GT(gain, 0.999f);
}

TEST(MicChain, TheDrawnCurveIsThatOfTheStripsBands) {
  auto params = MicStripParams::defaults(voice_strip);
  EXPECT_EQ(StripEq::response_db(params, rate, 420), 0);
  params[low_mid_db] = 5;
  params[high_db] = -7;
  EXPECT_NEAR(StripEq::response_db(params, rate, 420), 5, 0.1);
  EXPECT_NEAR(StripEq::response_db(params, rate, 22000), -7, 0.1);
}

TEST(MicChain, AddsEchoDoublerAndReverb) {
  // At 48 kHz an echo time of 0.05 s is 2400 frames. The first repeat has half the height of the
  // impulse, and the next has 0.8 * 0.45 = 0.36 of the first repeat.
  const auto echoed = Rig({{echo, 0.5f}, {echo_time, 0.05f}, {echo_feedback, 0.8f}}).sing(impulse(0.2f)).left;
  EXPECT_NEAR(echoed[2400], 0.5f * echoed[0], 1e-4);
  EXPECT_NEAR(echoed[4800], 0.8f * 0.45f * echoed[2400], 1e-3);
  EXPECT_GT(peak(between(Rig({{doubler, 1}}).sing(impulse(0.1f)).right, 0.018f, 0.02f)), 0.4f);
  EXPECT_GT(peak(between(Rig({{reverb, 1}}).sing(impulse(0.3f)).right, 0.2f, 0.3f)), 0.001f);
}

TEST(MicChain, EachStripTakesItsOwnChannelAndEveryInputIsMetered) {
  // Channel 40 does not exist among three inputs, so the strip takes the last one, where the tone
  // is. NAN on the first input must not spread to it.
  Rig rig({{channel, 40}});
  const auto voice = tone(1000, 0.25f, 0.1f);
  Mono interleaved;
  for (const float x : voice) interleaved.insert(interleaved.end(), {NAN, -0.75f, x});
  rig.processor.process(interleaved, 3);
  EXPECT_NEAR(amplitude_at(drain(rig.shared->voice).left, 1000), 0.25, 0.01);
  EXPECT_EQ(rig.shared->input_meters[1], 0.75f);
  EXPECT_NEAR(rig.shared->strip_meters[voice_strip], 0.25, 0.02);
  EXPECT_EQ(rig.shared->strip_meters[instrument_strip], 0);
  rig.processor.process({}, 3);
  // An empty block still lets the meter fall, by one factor of 0.85: from 0.75 to 0.6375.
  EXPECT_FLOAT_EQ(rig.shared->input_meters[1], 0.75f * 0.85f);
}

TEST(MicChain, ABrokenSampleDoesNotSilenceTheSinger) {
  auto voice = tone(1000, 0.1f);
  // A NAN that got into a recursive filter would stay in its state, so the level is measured long
  // after the broken sample.
  voice[10] = NAN;
  EXPECT_NEAR(amplitude_at(second_half(Rig().sing(voice).left), 1000), 0.1, 0.001);
}

TEST(MicChain, ConvertsToTheEnginesRate) {
  Rig rig({}, voice_strip, 44100);
  const auto heard = rig.sing(tone(1000, 0.1f, 1, 44100)).left;
  EXPECT_NEAR(heard.size(), 48000, 1);
  EXPECT_NEAR(amplitude_at(heard, 1000), 0.1, 0.001);
  EXPECT_EQ(rig.shared->in_rate, 44100);
}

TEST(MicChain, TheTapGetsTheInstrumentRawOrAsItIsHeard) {
  const auto guitar = noise(0.1f, 0.05f);
  Rig rig({{gain_db, 6}}, instrument_strip);
  rig.shared->tap_mode = TapMode::processed;
  const auto heard = rig.sing(guitar);
  EXPECT_GT(peak(heard.left), 0.15f);
  EXPECT_TRUE(drain(rig.shared->tap) == heard);

  rig.shared->tap_mode = TapMode::raw;
  // The raw tap comes ahead of the strip: with the strip off nothing is heard, yet the tap still
  // gets the guitar unchanged.
  rig.shared->set_param(instrument_strip, on, 0);
  EXPECT_EQ(peak(rig.sing(guitar).left), 0);
  EXPECT_TRUE(drain(rig.shared->tap) == Stereo::of(guitar));

  // The tap was just drained, so this leaves room for exactly 400 frames. The rest of the guitar
  // is counted as overflow.
  rig.shared->tap.write(std::vector<Frame>(rig.shared->tap.capacity() - 400));
  rig.sing(guitar);
  EXPECT_EQ(rig.shared->tap_overflows, guitar.size() - 400);
}

TEST(MicChain, TheHookStandsBeforeTheInstrumentStrip) {
  struct MuteRight : MicHook {
    void process(StereoSpan block) override { std::ranges::fill(block.right, 0.0f); }
  };
  Rig rig({}, instrument_strip);
  rig.shared->set_hook(std::make_unique<MuteRight>());
  EXPECT_NEAR(amplitude_at(rig.sing(tone(1000, 0.2f)).left, 1000), 0.2, 0.001);
  rig.shared->hook_on = true;
  // The strip makes mono from both sides, so a muted right side halves 0.2 to 0.1 on the left. A
  // hook placed after that mix would leave the left at 0.2.
  EXPECT_NEAR(amplitude_at(rig.sing(tone(1000, 0.2f)).left, 1000), 0.1, 0.001);
}

TEST(MicPitch, FollowsAVoiceAcrossItsRangeAndLetsGoInSilence) {
  for (const float capture_rate : {44100.f, 48000.f}) {
    Rig rig({}, voice_strip, capture_rate);
    for (const float note : {40.f, 57.f, 64.3f, 79.f}) {
      auto voice = tone(hz_of(note), 0.2f, 0.3f, capture_rate);
      // The strong second harmonic tempts a tracker to report the note an octave too high.
      const auto overtone = tone(2 * hz_of(note), 0.15f, 0.3f, capture_rate);
      std::ranges::transform(voice, overtone, voice.begin(), std::plus());
      rig.sing(voice);
      EXPECT_NEAR(rig.shared->sung_note, note, 0.1);
      EXPECT_EQ(rig.shared->target_note, std::round(note));
    }
    for (const auto& unpitched : {noise(0.3f, 0.3f), tone(220, 0.001f)}) {
      rig.sing(unpitched);
      EXPECT_EQ(rig.shared->sung_note, no_note);
      EXPECT_EQ(rig.shared->target_note, no_note);
    }
  }
}

TEST(MicPitch, PicksTheNearestNoteOfTheScaleAndHoldsOnToIt) {
  Rig rig({{tune_on, 1}, {tune_scale, 1}});
  // The order matters, as the held note carries over. 60.95 lies nearer to 60 than to 62 but stays
  // on 62; 60.8 is far enough away to move to 60.
  for (const auto& [note, target] : {std::pair{61.4f, 62}, {60.95f, 62}, {60.8f, 60}, {65.3f, 65}}) {
    // Each tone lasts a whole number of periods, so the next one joins it without a jump in the
    // wave.
    rig.sing(tone(hz_of(note), 0.2f, std::round(0.3f * hz_of(note)) / hz_of(note)));
    EXPECT_EQ(rig.shared->target_note, target) << note;
  }
  rig.shared->set_param(voice_strip, tune_key, 2);
  rig.sing(tone(hz_of(65.3f), 0.2f));
  EXPECT_EQ(rig.shared->target_note, 66);
}

TEST(MicPitch, PullsTheVoiceByItsAmount) {
  // At 266.7 Hz half the shifter's window is a whole number of periods, so the two heads agree.
  constexpr float sung = 60.33f;
  // The target is 61, which is 0.67 above the sung note. Half the amount moves it by 0.335, to
  // 60.665.
  for (const auto& [amount, note] : {std::pair{1.f, 61.f}, {0.5f, 60.665f}, {0.f, sung}}) {
    Rig rig({{tune_on, 1}, {tune_key, 2}, {tune_speed, 0}, {tune_amount, amount}});
    EXPECT_NEAR(frequency(second_half(rig.sing(tone(hz_of(sung), 0.2f, 1)).left)), hz_of(note), 0.5);
  }
}

}  // namespace
}  // namespace zov::synth
