/*
 * Plays single voices without a rig and compares their sound with levels and pitches worked out by
 * hand. Player owns a region, its voice and the channel's drive, and renders in blocks, so a test
 * can change the drive or lift the key between two renders and go on from there. Levels are
 * measured relative to steady_level, and filter tests look only at the second half, where the
 * filter has settled.
 */
#include "voice/voice.h"

#include <numbers>

#include "engine/rig.h"

namespace zov::synth::rig {
namespace {

using signals::between;
using testing::FloatNear;
using testing::Pointwise;

// Keeps region ahead of voice because members are built in the order they are declared, and the
// voice is built from the stored region, not from the argument that was moved away.
class Player {
 public:
  explicit Player(Region played, const Note& note = {.sounding_key = a440, .velocity = 127})
      : region(std::move(played)), voice(region, note, 0, rate) {}

  signals::Stereo render(float seconds, std::size_t block = max_sub_block_frames) {
    // The buffer starts as silence and rendering stops with the voice, so frames after its end
    // stay exactly 0. The loop mode test finds the end of the sound by that.
    auto sound = signals::Stereo::of(signals::Mono(std::lround(seconds * rate)));
    for (std::size_t at = 0; at < sound.left.size() && voice.active(); at += block) {
      voice.render(sound.span().subspan(at, std::min(block, sound.left.size() - at)), drive, false, *scratch);
    }
    return sound;
  }

  Region region;
  Voice voice;
  ChannelDrive drive;
  std::unique_ptr<VoiceScratch> scratch = std::make_unique<VoiceScratch>();
};

float gain_at(const signals::Stereo& sound, float seconds) {
  return sound.left[std::lround(seconds * rate)] / steady_level;
}

TEST(Voice, FollowsItsEnvelopeStageByStage) {
  Region region = steady_region();
  // Delay, attack and hold end at 0.1, 0.2 and 0.3 s, the attack rising in a straight line. The
  // decay time is for a fall of 100 dB, so 0.2 s into it the level is -20 dB, or 0.1; it reaches
  // the sustain of -40 dB at 0.7 s.
  region.ampeg_delay = region.ampeg_attack = region.ampeg_hold = 0.1f;
  region.ampeg_decay = 1;
  region.ampeg_sustain = 0.01f;
  region.ampeg_release = 0.5f;
  Player player(region);
  const auto held = player.render(1);
  const std::pair<float, float> levels[] = {
      {0.09f, 0}, {0.15f, 0.5f}, {0.29f, 1}, {0.5f, 0.1f}, {0.9f, 0.01f}};
  for (const auto& [seconds, level] : levels)
    EXPECT_NEAR(gain_at(held, seconds), level, level / 100) << seconds;

  player.voice.key_up(false);
  // The release falls 100 dB in 0.5 s, so 0.1 s takes 20 dB off the sustain: 0.01 becomes 0.001.
  // From -40 dB the remaining 60 dB last 0.3 s, which is why the voice is alive after 0.29 s and
  // gone after 0.31 s.
  EXPECT_NEAR(gain_at(player.render(0.29f), 0.1f), 0.001f, 1e-5f);
  EXPECT_TRUE(player.voice.active());
  player.render(0.02f);
  EXPECT_FALSE(player.voice.active()) << "100 dB below full level";
}

TEST(Voice, StretchesHoldAndDecayTowardsTheLowKeysAndTakesAnyAttack) {
  Region region = steady_region();
  region.ampeg_hold = 0.1f;
  region.ampeg_decay = 1;
  region.ampeg_sustain = 0.0001f;
  region.keynum_to_hold = region.keynum_to_decay = 100;  // timecents per key: an octave down doubles both
  // Twelve keys below 60, the hold lasts 0.2 s and the decay falls 50 dB a second, so at 0.7 s it
  // has run for 0.5 s and stands at -25 dB.
  const auto low = Player(region, {.sounding_key = 48, .velocity = 127}).render(0.8f);
  EXPECT_NEAR(gain_at(low, 0.19f), 1, 0.01f) << "still holding";
  EXPECT_NEAR(gain_at(low, 0.7f), db_to_gain(-25.0f), 0.002f) << "half a two-second fall by 100 dB";

  region = steady_region();
  region.ampeg_attack = 4000;
  EXPECT_NEAR(gain_at(Player(region).render(1.01f), 1), 1.0f / 4000, 1e-6f);
}

TEST(Voice, LoopsWithoutASeamAtAnyPitch) {
  for (const std::uint8_t key : {21, 70, 93}) {
    const auto sound = Player(sine_region(), {.sounding_key = key, .velocity = 127}).render(0.5f);
    const double hz = 440 * std::exp2((key - a440) / 12.0);
    for (std::size_t i = 400; i < sound.left.size(); ++i) {
      // Comparing with an ideal sine over the whole half second catches both a jump at the loop
      // point and a slow drift in phase.
      ASSERT_NEAR(sound.left[i], steady_level * std::sin(2 * std::numbers::pi * hz * i / rate), 2e-4) << +key;
    }
  }
}

TEST(Voice, SoundsTheSameHoweverItsTimeIsCutUp) {
  // Envelope, filter sweep, vibrato and tremolo all run at once, so any of them that advanced by
  // block instead of by time would differ when rendered in blocks of 1 or 37 frames.
  Region region = sine_region();
  region.ampeg_attack = 0.01f;
  region.ampeg_decay = 2;
  region.ampeg_sustain = 0.5f;
  region.cutoff = 600;
  region.resonance = 9;
  region.modeg_attack = 0.05f;
  region.mod_env_to_cutoff = 2400;
  region.vib_lfo_to_pitch = 80;
  region.mod_lfo_to_volume = 30;
  // The second is so high that a sub-block outruns the read window.
  for (const float tune : {0, 4000}) {
    region.tune = tune;
    const auto whole = Player(region).render(0.2f);
    for (const std::size_t block : {1, 37}) {
      EXPECT_THAT(Player(region).render(0.2f, block).left, Pointwise(FloatNear(2e-4f), whole.left)) << block;
    }
  }
}

TEST(Voice, EndsAsItsLoopModeSays) {
  struct Case {
    LoopMode mode;
    float seconds;  // that it sounds, with the key up after 0.05 s
  };
  const Case cases[] = {{LoopMode::none, 0.1f},
                        {LoopMode::one_shot, 0.1f},
                        {LoopMode::while_held, 0.14f},
                        {LoopMode::continuous, 0.55f}};
  for (const auto& [mode, seconds] : cases) {
    // The sample lasts 0.1 s and its loop the first 0.02 s. At key up, after 0.05 s, a looping
    // voice is 0.01 s into the loop: while_held then plays the remaining 0.09 s and ends at 0.14
    // s, whereas continuous goes on looping until the release of 0.5 s is over.
    Region region = whole_sample_region(make_sample(std::vector<std::int16_t>(4800, 8192)), rate);
    region.pitch_keytrack = 0;
    region.loop_end = 960;
    region.loop_mode = mode;
    region.ampeg_release = 0.5f;
    Player player(region);
    player.render(0.05f);
    player.voice.key_up(false);
    // A one-shot voice ignores the key going up, so it does not count as released.
    EXPECT_EQ(player.voice.released(), mode != LoopMode::one_shot);
    const auto tail = player.render(1).left;
    EXPECT_NEAR(0.05f + (std::ranges::find(tail, 0.0f) - tail.begin()) / rate, seconds, 0.001f);
    EXPECT_FALSE(player.voice.active());
  }
}

TEST(Voice, KeepsTheSidesOfAStereoSampleApart) {
  std::vector<std::int16_t> frames;
  for (int i = 0; i < 2000; ++i) frames.insert(frames.end(), {8192, -4096});
  Region region = whole_sample_region(make_sample(frames, 2), 44100);
  region.cutoff = 5000;
  auto sound = Player(region, {.sounding_key = 60, .velocity = 127, .pan = 0.5f}).render(0.02f);
  // Half-way right, the pan halves the left side, from 1 to 0.5, and leaves the right at the -0.5
  // it has in the sample.
  EXPECT_THAT(sound.span()[900], is_gain(0.5f, -0.5f));
}

TEST(Voice, FiltersWithTwoPolesAndResonance) {
  struct Case {
    float cutoff, resonance_db, mod_env_cents, gain;
  };
  // The tone is 440 Hz. At the cutoff two poles give 0.707; two octaves above it, 1 / sqrt(1 +
  // 4^4) = 0.0624. Resonance of 12 dB lifts the level at the cutoff by only 6 dB, to 1.411. An
  // envelope of 2400 cents moves 110 Hz up to 440.
  const Case cases[] = {
      {440, 0, 0, 0.707f}, {110, 0, 0, 0.0624f}, {440, 12, 0, 1.411f}, {110, 0, 2400, 0.707f}};
  for (const auto& [cutoff, resonance_db, mod_env_cents, gain] : cases) {
    Region region = sine_region();
    region.cutoff = cutoff;
    region.resonance = resonance_db;
    region.mod_env_to_cutoff = mod_env_cents;
    const auto sound = Player(region).render(0.4f);
    EXPECT_NEAR(signals::peak(signals::second_half(sound.left)) / steady_level, gain, gain / 100) << cutoff;
  }
}

TEST(Voice, OpensItsFilterAsHardAsItsNoteIsStruck) {
  for (const auto target : {NoteTarget::cutoff, NoteTarget::mod_env_to_cutoff}) {
    Region region = sine_region();
    region.cutoff = 110;
    // Otherwise velocity 1 would also lower the level and hide what the filter does.
    region.amp_veltrack = 0;
    region.note_modulations = {{.target = target, .amount = 2400, .curve = {.value = NoteValue::velocity}}};
    // Velocity 1 opens the filter by only about 19 cents, from 110 to 111 Hz, hence 0.0637 instead
    // of the 0.0624 of an unmoved cutoff.
    for (const auto& [velocity, gain] : {std::pair(127, 0.707f), std::pair(1, 0.0637f)}) {
      const auto sound =
          Player(region, {.sounding_key = a440, .velocity = std::uint8_t(velocity)}).render(0.4f);
      EXPECT_NEAR(signals::peak(signals::second_half(sound.left)) / steady_level, gain, gain / 50)
          << velocity;
    }
  }
}

// A bank's piano keeps some resonance for its softest notes only.
TEST(Voice, TakesTheResonanceThatItsNoteAsksFor) {
  Region region = sine_region();
  region.cutoff = 440;
  region.resonance = 12;
  region.amp_veltrack = 0;
  // Amounts are in tenths of a decibel: full velocity takes off the whole 12 dB, and so does a key
  // above the step, with the result held at 0 or more. Only the soft low note, key 40, keeps
  // nearly all its resonance.
  region.note_modulations = {
      {.target = NoteTarget::resonance, .amount = -120, .curve = {.value = NoteValue::velocity}},
      {.target = NoteTarget::resonance,
       .amount = -240,
       .curve = {.value = NoteValue::key, .shape = CurveShape::step}}};
  const struct {
    std::uint8_t key, velocity;
    float gain;
  } cases[] = {{a440, 127, 0.707f}, {a440, 1, 0.707f}, {40, 1, 1.403f}};
  for (const auto& [key, velocity, gain] : cases) {
    // Keeps the tone at 440 Hz, right on the cutoff, whichever key is played.
    region.pitch_keycenter = key;
    const auto sound = Player(region, {.sounding_key = key, .velocity = velocity}).render(0.4f);
    EXPECT_NEAR(signals::peak(signals::second_half(sound.left)) / steady_level, gain, gain / 50)
        << int(key) << " " << int(velocity);
  }
}

TEST(Voice, VibratoWaitsForItsDelayAndDeepensWithTheModWheel) {
  Region region = sine_region();
  region.vib_lfo_delay = 0.2f;
  region.vib_lfo_freq = 0.5f;
  region.vib_lfo_to_pitch = 50;
  Player player(region);
  player.drive.mod_wheel = 1;
  const auto sound = player.render(1.8f).left;
  // One vibrato cycle takes 2 s and starts after the delay, so it peaks at 0.7 s and bottoms out
  // at 1.7 s. The full wheel adds 50 cents to the region's 50, which makes a semitone each way:
  // about 466 and 416 Hz.
  EXPECT_NEAR(signals::frequency(between(sound, 0.05f, 0.2f)), 440, 0.2f);
  EXPECT_NEAR(signals::frequency(between(sound, 0.68f, 0.72f)), 466, 1);
  EXPECT_NEAR(signals::frequency(between(sound, 1.68f, 1.72f)), 416, 1);
}

TEST(Voice, GlidesToANewChannelVolumeOverOneSubBlock) {
  Player player(steady_region());
  player.drive.gain = 0.5f;
  EXPECT_NEAR(gain_at(player.render(0.01f), 0.001f), 0.5f, 1e-4f)
      << "a new voice starts where the channel is";
  player.drive.gain = 1;
  // These 480 frames are rendered as one sub-block, so half-way through the gain is midway between
  // 0.5 and 1.
  EXPECT_NEAR(gain_at(player.render(0.01f), 0.005f), 0.75f, 1e-4f);
}

}  // namespace
}  // namespace zov::synth::rig
