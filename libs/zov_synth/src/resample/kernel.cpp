/*
 * Builds the weight tables at run time and picks one by read speed. A sinc row is a sinc times a
 * shared window, divided by its sum, while the cubic rows come straight from polynomials. Two
 * banks hold one sinc kernel per speed band, and function-local statics keep them for the process.
 * The first request pays for the building, so prepare_kernels has to run before a thread that
 * cannot wait asks for a table.
 */
#include "resample/kernel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>
#include <span>

namespace zov::synth {
namespace {

constexpr std::size_t voice_phases = 1024;
constexpr std::size_t stem_phases = 2048;
constexpr double kaiser_beta = 7;

// The first band whose max_step is not below the step wins, so the entries must ascend: a voice
// step of 1.2 passes 1.05, stops at 1.35 and gets cutoff 0.85.
struct Band {
  double max_step;
  double cutoff;
};
constexpr double any_step = std::numeric_limits<double>::infinity();
constexpr Band voice_bands[] = {{1.05, 0.99}, {1.35, 0.85}, {1.8, 0.65}, {2.6, 0.48}, {any_step, 0.32}};
constexpr Band stem_bands[] = {{1.01, 1.0}, {1.13, 0.89}, {1.28, 0.78}, {1.55, 0.65}, {any_step, 0.48}};

// The modified Bessel function of order zero, by its power series.
double bessel_i0(double x) {
  double sum = 1;
  double term = 1;
  for (int m = 1; m < 30 && term > 1e-12; ++m) {
    term *= x * x / (4.0 * m * m);
    sum += term;
  }
  return sum;
}

// `distance` is in frames from the place that is read. Not normalised.
double kaiser_window(double distance) {
  const double across = distance / (sinc_taps / 2.0);
  // At phase 0 the last tap lies 8 frames away, where the root is 0. The peak is not divided out,
  // because Kernel::sinc scales whole rows.
  return bessel_i0(kaiser_beta * std::sqrt(std::max(0.0, 1 - across * across)));
}

double sinc_at(double distance, double cutoff) {
  const double angle = std::numbers::pi * distance * cutoff;
  return std::abs(angle) < 1e-9 ? 1 : std::sin(angle) / angle;
}

// The window at each tap of each of the finest phases, which every kernel shares: the places of a kernel
// with fewer phases are among them, at the same distances. Working it out takes most of a kernel's making.
using WindowRow = std::array<double, sinc_taps>;
constexpr std::size_t finest_phases = stem_phases;

double phase_centre(std::size_t phase, std::size_t phases) {
  return static_cast<double>(sinc_taps / 2 - 1) + static_cast<double>(phase) / static_cast<double>(phases);
}

const std::vector<WindowRow>& kaiser_windows() {
  static const auto windows = [] {
    std::vector<WindowRow> rows(finest_phases);
    for (std::size_t phase = 0; phase < finest_phases; ++phase) {
      const double centre = phase_centre(phase, finest_phases);
      for (std::size_t tap = 0; tap < sinc_taps; ++tap) {
        rows[phase][tap] = kaiser_window(static_cast<double>(tap) - centre);
      }
    }
    return rows;
  }();
  return windows;
}

class KernelBank {
 public:
  KernelBank(std::span<const Band> bands, std::size_t phases) : bands_(bands) {
    for (const auto& band : bands) kernels_.push_back(Kernel::sinc(band.cutoff, phases));
  }

  const Kernel& for_step(double step) const {
    std::size_t band = 0;
    while (step > bands_[band].max_step) ++band;
    return kernels_[band];
  }

 private:
  std::span<const Band> bands_;
  std::vector<Kernel> kernels_;
};

}  // namespace

Kernel::Kernel(std::size_t taps, std::size_t phases)
    : taps_(taps), phases_(phases), lines_(taps * phases / sinc_taps) {}

float& Kernel::weight(std::size_t phase, std::size_t tap) {
  const auto index = phase * taps_ + tap;
  return lines_[index / sinc_taps].weights[index % sinc_taps];
}

Kernel Kernel::sinc(double cutoff, std::size_t phases) {
  Kernel kernel(sinc_taps, phases);
  const auto& windows = kaiser_windows();
  for (std::size_t phase = 0; phase < phases; ++phase) {
    const double centre = phase_centre(phase, phases);
    // A kernel of 1024 phases takes every second row, so `phases` must divide 2048.
    const auto& window = windows[phase * (finest_phases / phases)];
    std::array<double, sinc_taps> row;
    for (std::size_t tap = 0; tap < sinc_taps; ++tap) {
      row[tap] = sinc_at(static_cast<double>(tap) - centre, cutoff) * window[tap];
    }
    // Dividing by the sum gives the row unit gain; otherwise a constant signal would ripple as the
    // phase changes.
    const double sum = std::accumulate(row.begin(), row.end(), 0.0);
    for (std::size_t tap = 0; tap < sinc_taps; ++tap) {
      kernel.weight(phase, tap) = static_cast<float>(row[tap] / sum);
    }
  }
  return kernel;
}

Kernel Kernel::catmull_rom() {
  Kernel kernel(cubic_taps, voice_phases);
  for (std::size_t phase = 0; phase < voice_phases; ++phase) {
    const float t = static_cast<float>(phase) / voice_phases;
    // The four sum to 1 for any t, so no scaling follows. At t = 0.5 they are -0.0625, 0.5625,
    // 0.5625 and -0.0625.
    kernel.weight(phase, 0) = ((-0.5f * t + 1) * t - 0.5f) * t;
    kernel.weight(phase, 1) = (1.5f * t - 2.5f) * t * t + 1;
    kernel.weight(phase, 2) = ((-1.5f * t + 2) * t + 0.5f) * t;
    kernel.weight(phase, 3) = (0.5f * t - 0.5f) * t * t;
  }
  return kernel;
}

Kernel::Rows Kernel::rows() const {
  // With 1024 phases two neighbouring places share a row. For four taps the mask 2046 drops the
  // lowest bit and the frame, and the stride of 4 / 2 = 2 takes place 2046 to float 4092, the
  // start of row 1023.
  const auto places_per_phase = static_cast<std::uint32_t>(places_per_frame / phases_);
  return {.weights = lines_.front().weights,
          .phase_mask = places_per_frame - places_per_phase,
          .stride = static_cast<std::uint32_t>(taps_) / places_per_phase};
}

const Kernel& voice_kernel(double step) {
  static const KernelBank bank(voice_bands, voice_phases);
  return bank.for_step(step);
}

const Kernel& cheap_voice_kernel() {
  static const Kernel kernel = Kernel::catmull_rom();
  return kernel;
}

const Kernel& stem_kernel(double step) {
  static const KernelBank bank(stem_bands, stem_phases);
  return bank.for_step(step);
}

void prepare_kernels() {
  // One step per bank is enough, because a bank builds the kernels of all its bands when it is
  // constructed.
  voice_kernel(1);
  cheap_voice_kernel();
  stem_kernel(1);
}

}  // namespace zov::synth
