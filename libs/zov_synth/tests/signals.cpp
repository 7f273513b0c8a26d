/*
 * Generates tones, impulses and repeatable noise as plain sample vectors, and measures peak,
 * amplitude at a frequency and pitch. Durations are turned into frames by one rounding helper, so
 * generated lengths and cut-out ranges agree.
 */
#include "signals.h"

#include <complex>
#include <numbers>
#include <random>

namespace zov::synth::signals {
namespace {

constexpr double two_pi = 2 * std::numbers::pi;

std::size_t samples_in(float seconds, float at_rate = rate) {
  return std::lround(seconds * at_rate);
}

}  // namespace

Mono tone(float hz, float amplitude, float seconds, float at_rate) {
  Mono samples(samples_in(seconds, at_rate));
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = amplitude * std::sin(two_pi * hz * i / at_rate);
  return samples;
}

Mono impulse(float seconds, float height) {
  Mono samples(samples_in(seconds));
  // The duration must round to at least one frame, as an empty vector has no front.
  samples.front() = height;
  return samples;
}

Mono noise(float amplitude, float seconds, unsigned seed) {
  std::minstd_rand random(seed);
  std::uniform_real_distribution<float> spread(-amplitude, amplitude);
  Mono samples(samples_in(seconds));
  for (auto& sample : samples) sample = spread(random);
  return samples;
}

std::span<const float> between(std::span<const float> samples, float from_seconds, float to_seconds) {
  // The end is cut first, while the offset still counts from the original start.
  return samples.first(samples_in(to_seconds)).subspan(samples_in(from_seconds));
}

std::span<const float> second_half(std::span<const float> samples) {
  return samples.subspan(samples.size() / 2);
}

float peak(std::span<const float> samples) {
  return std::abs(samples[peak_index(samples)]);
}

// Returns the first of equal peaks. The span must not be empty, since peak() reads the sample at
// this index.
std::size_t peak_index(std::span<const float> samples) {
  return std::ranges::max_element(samples, {}, [](float x) { return std::abs(x); }) - samples.begin();
}

float amplitude_at(std::span<const float> samples, float hz, float at_rate) {
  std::complex<double> sum;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // This Hann window averages 1 instead of one half, so a sine of amplitude A sums to about A *
    // size / 2 and the final scaling gives A back.
    const double window = 1 - std::cos(two_pi * i / samples.size());
    sum += window * samples[i] * std::polar(1.0, two_pi * hz * i / at_rate);
  }
  return 2 * std::abs(sum) / samples.size();
}

float frequency(std::span<const float> samples, float at_rate) {
  std::vector<double> crossings;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    // Counts rising crossings only, one per period, placed between frames by a straight line: from
    // -0.1 to 0.3 the crossing is 0.75 frames before i.
    if (samples[i - 1] < 0 && samples[i] >= 0)
      crossings.push_back(1.0 * i - samples[i] / (samples[i] - samples[i - 1]));
  }
  // Crossings enclose one period fewer than their number; with under two there is no period to
  // measure, and the result is 0.
  return crossings.size() < 2 ? 0 : at_rate * (crossings.size() - 1) / (crossings.back() - crossings.front());
}

}  // namespace zov::synth::signals
