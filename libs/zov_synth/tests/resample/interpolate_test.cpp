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
  interpolate(kernel, source.data(), places, out.data(), set);
  return out;
}

TEST(Interpolate, VectorFormsMatchTheScalarOneToTheBit) {
  const auto source = signals::noise(1, 0.1f);
  for (const auto* kernel : {&voice_kernel(1), &stem_kernel(2), &cheap_voice_kernel()}) {
    for (const std::size_t count : {1, 7, 8, 13, 512}) {
      const auto places = places_at(1.2345, count);
      const auto expected = resampled(*kernel, source, places, InstructionSet::scalar);
      for (const auto set : {InstructionSet::sse2, best_instruction_set()}) {
        EXPECT_EQ(resampled(*kernel, source, places, set), expected) << kernel->taps() << " x " << count;
      }
    }
  }
}

TEST(Interpolate, TheVectorPathPlacesAsTheScalarOneDoes) {
  if (best_instruction_set() != InstructionSet::avx2) GTEST_SKIP() << "no AVX2 here";
  for (const double step : {0.0, 0.37, 1.0, 1.2345, 2047.9}) {
    for (const std::uint32_t fraction : {0u, 0x9E3779B9u, 0xFFFFFFFFu}) {
      for (const std::size_t count : {1, 8, 13, 512}) {
        std::vector<Place> scalar(count), vector(count);
        ReadPath by_scalar(fraction), by_vector(fraction);
        by_scalar.extend(scalar, step, step, InstructionSet::scalar);
        by_vector.extend(vector, step, step, InstructionSet::avx2);
        EXPECT_EQ(vector, scalar) << step << " from " << fraction << " x " << count;
        EXPECT_EQ(by_vector.whole_frames(), by_scalar.whole_frames());
        EXPECT_EQ(by_vector.fraction(), by_scalar.fraction());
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
      const double seconds = (kernel->lead() + i * step) / signals::rate;
      ASSERT_NEAR(out[i], std::sin(2 * std::numbers::pi * hz * seconds), tolerance) << kernel->taps();
    }
  }
}

TEST(Interpolate, DampsWhatAFastReadWouldFoldBack) {
  const auto source = signals::tone(20000, 1, 0.1f);
  for (const double step : {2.0, 3.0}) {
    for (const auto* kernel : {&voice_kernel(step), &stem_kernel(step)}) {
      EXPECT_LT(signals::peak(resampled(*kernel, source, places_at(step, 512))), 0.003f) << step;
    }
  }
}

}  // namespace
}  // namespace zov::synth
