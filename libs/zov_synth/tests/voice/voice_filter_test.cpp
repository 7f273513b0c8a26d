#include "voice/voice_filter.h"

#include <cstring>

#include "engine/rig.h"
#include "voice/voice.h"

namespace zov::synth::rig {
namespace {

// Noise that is the same in every run.
std::vector<float> noise(std::size_t frames, std::uint32_t seed) {
  std::vector<float> values(frames);
  for (auto& value : values) {
    seed = seed * 1664525u + 1013904223u;
    value = static_cast<float>(static_cast<std::int32_t>(seed)) * 0x1p-31f;
  }
  return values;
}

bool same_bits(std::span<const float> a, std::span<const float> b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size_bytes()) == 0;
}

std::vector<InstructionSet> instruction_sets() {
  std::vector<InstructionSet> sets{InstructionSet::scalar, InstructionSet::sse2};
  if (best_instruction_set() == InstructionSet::avx2) sets.push_back(InstructionSet::avx2);
  return sets;
}

VoiceFilter tuned(float resonance_db, float cutoff) {
  VoiceFilter filter(resonance_db, rate);
  filter.set_cutoff(cutoff);
  return filter;
}

// Two passes side by side, in every instruction set, against each pass alone: two filters, a cutoff that
// moves on one of them between runs, and the two sides of one filter.
TEST(VoiceFilter, SideBySideGivesWhatEachPassGivesAlone) {
  constexpr std::size_t leaps = 12;
  constexpr std::size_t frames = leaps * VoiceFilter::leap_frames;
  for (const auto set : instruction_sets()) {
    for (const bool one_filter : {false, true}) {
      VoiceFilter first = tuned(12, 800);
      VoiceFilter second = tuned(0, 5000);
      VoiceFilter alone_first = first;
      VoiceFilter alone_second = second;
      auto a = noise(2 * frames, 1);
      auto b = noise(2 * frames, 2);
      auto expected_a = a;
      auto expected_b = b;
      VoiceFilter& other = one_filter ? first : second;
      VoiceFilter& alone_other = one_filter ? alone_first : alone_second;
      const std::size_t other_side = one_filter ? 1 : 0;

      for (std::size_t at = 0; at < 2 * frames; at += frames) {
        if (at > 0) {
          first.set_cutoff(300);
          alone_first.set_cutoff(300);
        }
        VoiceFilter::Joined joined;
        first.join(joined, 0);
        other.join(joined, 1);
        VoiceFilter::run_side_by_side({&first, 0, a.data() + at}, {&other, other_side, b.data() + at}, joined,
                                      leaps, set);
        alone_first.run(0, std::span(expected_a).subspan(at, frames));
        alone_other.run(other_side, std::span(expected_b).subspan(at, frames));
      }
      EXPECT_TRUE(same_bits(a, expected_a)) << static_cast<int>(set) << one_filter;
      EXPECT_TRUE(same_bits(b, expected_b)) << static_cast<int>(set) << one_filter;
    }
  }
}

// A cutoff that the modulation envelope moves every control step, on notes that start apart, so that the two
// voices' steps end at different frames, read in sub-blocks of uneven lengths.
Region swept_region() {
  Region region = sine_region();
  region.cutoff = 400;
  region.resonance = 9;
  region.mod_env_to_cutoff = 3600;
  region.modeg_attack = 0.05f;
  region.modeg_decay = 0.2f;
  region.modeg_sustain = 0.3f;
  return region;
}

std::vector<float> read_signal(const VoiceTake& take) {
  return {take.read.left.begin(), take.read.left.end()};
}

TEST(Voice, FiltersTwoVoicesSideBySideAsEachAlone) {
  const Region region = swept_region();
  const Note low{.sounding_key = 57, .velocity = 100};
  const Note high{.sounding_key = a440, .velocity = 70};
  Voice a(region, low, 0, rate);
  Voice b(region, high, 1, rate);
  Voice alone_a = a;
  Voice alone_b = b;
  auto scratch = std::make_unique<VoiceScratch>();
  auto& [take_a, take_b] = scratch->takes;
  const ChannelDrive drive;

  // The second note starts 13 frames after the first.
  alone_a.begin(13, drive, false, *scratch, take_a);
  alone_a.filter(take_a);
  a.begin(13, drive, false, *scratch, take_a);
  a.filter(take_a);
  for (const std::size_t frames : {100, 37, 512, 5, 250, 512, 64, 31}) {
    alone_a.begin(frames, drive, false, *scratch, take_a);
    alone_a.filter(take_a);
    const auto expected_a = read_signal(take_a);
    alone_b.begin(frames, drive, false, *scratch, take_b);
    alone_b.filter(take_b);
    const auto expected_b = read_signal(take_b);

    a.begin(frames, drive, false, *scratch, take_a);
    b.begin(frames, drive, false, *scratch, take_b);
    ASSERT_TRUE(a.pairs(take_a) && b.pairs(take_b));
    Voice::filter_side_by_side(a, take_a, b, take_b);
    EXPECT_TRUE(same_bits(read_signal(take_a), expected_a)) << frames;
    EXPECT_TRUE(same_bits(read_signal(take_b), expected_b)) << frames;
  }
}

// A stereo voice runs its two sides side by side: with the same sample on both, each side is what a mono
// voice of that sample gives.
TEST(Voice, FiltersBothSidesOfAStereoSampleAsOneSideAlone) {
  const Region mono_region = swept_region();
  const auto& cycle = mono_region.sample->float32;
  std::vector<float> both;
  for (const float value : cycle) both.insert(both.end(), {value, value});
  Region stereo_region = mono_region;
  stereo_region.sample = make_sample(std::move(both), 2);

  Voice mono(mono_region, {.sounding_key = a440, .velocity = 127}, 0, rate);
  Voice stereo(stereo_region, {.sounding_key = a440, .velocity = 127}, 1, rate);
  auto scratch = std::make_unique<VoiceScratch>();
  auto& [mono_take, stereo_take] = scratch->takes;
  for (const std::size_t frames : {512, 77, 512, 3, 300}) {
    mono.begin(frames, {}, false, *scratch, mono_take);
    mono.filter(mono_take);
    stereo.begin(frames, {}, false, *scratch, stereo_take);
    ASSERT_FALSE(stereo.pairs(stereo_take));
    stereo.filter(stereo_take);
    const auto expected = read_signal(mono_take);
    EXPECT_TRUE(same_bits(read_signal(stereo_take), expected)) << frames;
    EXPECT_TRUE(same_bits({stereo_take.read.right.begin(), stereo_take.read.right.end()}, expected))
        << frames;
  }
}

}  // namespace
}  // namespace zov::synth::rig
