#include "pitch/pitch_track.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "zov_fixtures/instruments.h"

namespace zov::player::pitchtrack {
namespace {

using Samples = std::vector<float>;

// One stretch of a sung tone: a note held for some seconds, or silence for note 0.
struct Held {
  double note = 69;
  double seconds = 1;
};

double hertz_of(double note) {
  return 440 * std::exp2((note - 69) / 12);
}

// A voice-like tone: harmonics falling off, with a light vibrato, or silence for note 0. One harmonic and no
// vibrato make a plain sine.
Samples sung(const std::vector<Held>& parts, int harmonics = 5, double vibrato_depth = 0.004) {
  constexpr double rate = 44100;
  Samples samples;
  double phase = 0;
  for (const auto& [note, seconds] : parts) {
    const auto frames = static_cast<std::size_t>(seconds * rate);
    for (std::size_t i = 0; i < frames; ++i) {
      if (note == 0) {
        samples.push_back(0);
        continue;
      }
      const double time = static_cast<double>(samples.size()) / rate;
      const double vibrato = 1 + vibrato_depth * std::sin(2 * std::numbers::pi * 5.5 * time);
      phase += 2 * std::numbers::pi * hertz_of(note) * vibrato / rate;
      double value = 0;
      for (int harmonic = 1; harmonic <= harmonics; ++harmonic)
        value += std::sin(harmonic * phase) / harmonic;
      samples.push_back(static_cast<float>(0.3 * value));
    }
  }
  return samples;
}

Samples fixture_sine(double hertz, std::uint32_t rate, double seconds) {
  const auto pcm = fixtures::sine_pcm(hertz, rate, static_cast<std::size_t>(seconds * rate));
  Samples samples(pcm.size());
  std::ranges::transform(pcm, samples.begin(), [](std::int16_t value) { return value / 32768.0f; });
  return samples;
}

std::vector<std::uint8_t> notes_of(const std::vector<NoteSegment>& found) {
  std::vector<std::uint8_t> notes;
  for (const auto& note : found) notes.push_back(note.note);
  return notes;
}

TEST(PitchTrack, FindsOneNoteOfASteadySineFromTheStart) {
  for (const std::uint32_t rate : {44100u, 48000u, 22050u, 8000u}) {
    const auto sine = fixture_sine(440, rate, 1);
    const auto found = track(sine, sine, static_cast<float>(rate));
    ASSERT_EQ(found.size(), 1u) << rate;
    EXPECT_EQ(found[0].note, 69) << rate;
    EXPECT_EQ(found[0].start, 0) << rate;
    EXPECT_GT(found[0].end, 0.85) << rate;
  }
}

TEST(PitchTrack, FollowsASungLineOfHarmonicTones) {
  const auto voice = sung({{60, 0.6}, {64, 0.6}, {0, 0.3}, {67, 0.5}, {57, 0.8}});
  const auto found = track(voice, voice, 44100);
  EXPECT_THAT(notes_of(found), testing::ElementsAre(60, 64, 67, 57));
  for (std::size_t i = 1; i < found.size(); ++i) EXPECT_GT(found[i].start, found[i - 1].start);
}

// A note ends in the middle of its last frame, and the next starts at the start of its first, so notes that
// follow directly overlap by a hop; the frames across the jump may hold neither note.
TEST(PitchTrack, ANoteChangeOverlapsByAtMostOneHop) {
  const double hop = 256 / 11025.0;
  const auto voice = sung({{60, 0.6}, {64, 0.6}}, 1, 0);
  const auto found = track(voice, voice, 44100);
  ASSERT_THAT(notes_of(found), testing::ElementsAre(60, 64));
  const double overlap = found[0].end - found[1].start;
  EXPECT_LE(overlap, hop + 1e-9);
  EXPECT_GE(overlap, -3 * hop);
  EXPECT_NEAR(std::remainder(overlap, hop), 0, 1e-9);
}

TEST(PitchTrack, BridgesThreeUnvoicedFramesButNotFour) {
  // The median needs three voiced frames of five, so a silence of n frames leaves about n + 2 unvoiced ones
  // in the smoothed list, less what the window's length fills in.
  const double hop = 256 / 11025.0;
  const auto count_over = [&](double frames) {
    const auto voice = sung({{62, 0.5}, {0, frames * hop}, {62, 0.5}});
    return track(voice, voice, 44100).size();
  };
  EXPECT_EQ(count_over(0.5), 1u);
  EXPECT_EQ(count_over(9), 2u);
}

TEST(PitchTrack, AVoiceOnOneChannelIsFoundAsOnBoth) {
  const auto voice = sung({{55, 0.7}, {59, 0.7}});
  const Samples silence(voice.size());
  EXPECT_EQ(track(silence, voice, 44100), track(voice, voice, 44100));
}

TEST(PitchTrack, UsesOnlyTheShorterChannel) {
  const auto voice = sung({{65, 1}});
  const auto longer = sung({{65, 1}, {72, 1}});
  EXPECT_EQ(track(voice, longer, 44100), track(voice, voice, 44100));
}

TEST(PitchTrack, EveryKernelFindsTheSameNotes) {
  const auto voice = sung({{48, 0.4}, {52, 0.3}, {71, 0.5}, {0, 0.1}, {45, 0.6}});
  const auto scalar = track(voice, voice, 44100, Kernel::scalar);
  EXPECT_FALSE(scalar.empty());
  EXPECT_EQ(track(voice, voice, 44100, Kernel::sse2), scalar);
  if (__builtin_cpu_supports("avx2")) {
    EXPECT_EQ(track(voice, voice, 44100, Kernel::avx2), scalar);
  }

  std::vector<float> frame(voice.begin() + 4000, voice.begin() + 5024);
  std::vector<float> plain(139), vector(139);
  differences(frame.data(), 1024 - 138, 138, plain.data(), Kernel::scalar);
  differences(frame.data(), 1024 - 138, 138, vector.data(), fastest_kernel());
  for (std::size_t lag = 1; lag <= 138; ++lag) EXPECT_EQ(plain[lag], vector[lag]) << lag;
}

TEST(PitchTrack, InputThatCannotBeTrackedGivesNoNotes) {
  constexpr float infinity = std::numeric_limits<float>::infinity();
  constexpr float nan = std::numeric_limits<float>::quiet_NaN();
  const auto voice = sung({{69, 1}});
  const Samples silence(44100);
  const Samples shorter(voice.begin(), voice.begin() + 2047 * 4);
  Samples broken = voice;
  for (std::size_t i = 0; i < broken.size(); i += 3) broken[i] = i % 2 ? nan : infinity;
  const struct {
    const Samples* samples;
    float rate;
  } cases[] = {
      {&voice, 0}, {&voice, -44100},  {&voice, nan},     {&voice, infinity}, {&voice, 1e12f},
      {&voice, 1}, {&silence, 44100}, {&shorter, 44100}, {&broken, 44100},
  };
  for (const auto& [samples, rate] : cases) EXPECT_TRUE(track(*samples, *samples, rate).empty()) << rate;
  EXPECT_TRUE(track({}, {}, 44100).empty());
}

}  // namespace
}  // namespace zov::player::pitchtrack
