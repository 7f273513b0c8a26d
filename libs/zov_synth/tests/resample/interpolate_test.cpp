/*
 * Reads a source at a fixed step through the voice, stem and cheap kernels, and checks the result
 * against the scalar form, an ideal sine and a limit on aliasing. places_at() lays out the read
 * positions and resampled() turns them into sound.
 */
#include "resample/interpolate.h"

#include <gmock/gmock.h>

#include <numbers>

#include "resample/windowed_read.h"
#include "signals.h"

namespace zov::synth {
namespace {

std::vector<Place> places_at(double step, std::size_t count) {
  std::vector<Place> places(count);
  ReadPath(0).extend(places, step, step);
  return places;
}

signals::Mono resampled(const Kernel& kernel, const signals::Mono& source, const std::vector<Place>& places,
                        InstructionSet set = best_instruction_set()) {
  signals::Mono out(places.size());
  // No source length is passed, so the source must reach past the last place; 512 places at step 3
  // need over 1536 of the 4800 frames.
  interpolate(kernel, source.data(), places, out.data(), set);
  return out;
}

TEST(Interpolate, VectorFormsMatchTheScalarOneToTheBit) {
  const auto source = signals::noise(1, 0.1f);
  for (const auto* kernel : {&voice_kernel(1), &stem_kernel(2), &cheap_voice_kernel()}) {
    // Counts of 1, 7 and 13 leave a remainder after whole vectors of four.
    for (const std::size_t count : {1, 7, 8, 13, 512}) {
      const auto places = places_at(1.2345, count);
      const auto expected = resampled(*kernel, source, places, InstructionSet::scalar);
      for (const auto set : {InstructionSet::sse2, best_instruction_set()}) {
        EXPECT_EQ(resampled(*kernel, source, places, set), expected) << kernel->taps() << " x " << count;
      }
    }
  }
}

TEST(Interpolate, FollowsASineBetweenItsFrames) {
  constexpr double step = 0.91875;
  constexpr float hz = 2000;
  const auto source = signals::tone(hz, 1, 0.1f);
  const std::pair<const Kernel*, float> cases[] = {
      {&voice_kernel(step), 1e-3f}, {&stem_kernel(step), 1e-3f}, {&cheap_voice_kernel(), 2e-3f}};
  for (const auto& [kernel, tolerance] : cases) {
    const auto out = resampled(*kernel, source, places_at(step, 512));
    for (std::size_t i = 0; i < out.size(); ++i) {
      // The first output lies lead() frames into the source, not at its start.
      const double seconds = (kernel->lead() + i * step) / signals::rate;
      ASSERT_NEAR(out[i], std::sin(2 * std::numbers::pi * hz * seconds), tolerance) << kernel->taps();
    }
  }
}

TEST(Interpolate, DampsWhatAFastReadWouldFoldBack) {
  // Read at step 2, 20 kHz would become 40 kHz and fold to 8 kHz; at step 3, 60 kHz would fold to
  // 12 kHz.
  const auto source = signals::tone(20000, 1, 0.1f);
  for (const double step : {2.0, 3.0}) {
    for (const auto* kernel : {&voice_kernel(step), &stem_kernel(step)}) {
      EXPECT_LT(signals::peak(resampled(*kernel, source, places_at(step, 512))), 0.003f) << step;
    }
  }
}

}  // namespace
}  // namespace zov::synth
