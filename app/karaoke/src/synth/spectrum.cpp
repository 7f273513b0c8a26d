/*
 * Turns a strip's newest samples into the heights of a spectrum graph. `follow` runs once a frame:
 * when the tap's counter has moved, the caller fills a window and `analyse` weights it, transforms
 * it with `fft`, gathers the bins into bands and smooths them. The result is then followed over
 * time and scaled to the display. What lasts between frames is in the caller's SpectrumState; the
 * tables are built once and shared, and the work buffers belong to their thread.
 */
#include "synth/spectrum.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "zov_synth/engine/engine_live.h"

namespace zov::player::spectrum {
namespace {

constexpr std::size_t half = fft_size / 2;
constexpr double two_pi = 2 * std::numbers::pi;

struct Tables {
  std::array<float, fft_size> hann{};
  std::array<std::complex<float>, half> twiddles{};  // e^(-j 2 pi k / N)
  std::array<std::uint16_t, fft_size> reversed{};
};

const Tables& tables() {
  static const Tables made = [] {
    Tables t;
    unsigned bits = 0;
    while ((std::size_t{1} << bits) < fft_size) ++bits;
    for (std::size_t i = 0; i < fft_size; ++i) {
      t.hann[i] = float(0.5 - 0.5 * std::cos(two_pi * double(i) / double(fft_size)));
      std::size_t r = 0;
      // Mirrors the 12 bits of i: 1 becomes 2048 and 3 becomes 3072. This and the passes need
      // fft_size to be a power of two.
      for (unsigned b = 0; b < bits; ++b) r |= ((i >> b) & 1u) << (bits - 1 - b);
      t.reversed[i] = static_cast<std::uint16_t>(r);
    }
    for (std::size_t k = 0; k < half; ++k) {
      const double angle = two_pi * double(k) / double(fft_size);
      t.twiddles[k] = {float(std::cos(angle)), float(-std::sin(angle))};
    }
    return t;
  }();
  return made;
}

// In place, iterative radix 2: the bit-reversed order, then passes of length 2, 4, ... N.
void fft(std::array<std::complex<float>, fft_size>& x) {
  const Tables& t = tables();
  for (std::size_t i = 0; i < fft_size; ++i) {
    // Each pair is met twice, from i and from j; without j > i the second meeting would undo the
    // first.
    if (const std::size_t j = t.reversed[i]; j > i) std::swap(x[i], x[j]);
  }
  for (std::size_t length = 2; length <= fft_size; length *= 2) {
    const std::size_t step = fft_size / length;
    const std::size_t span = length / 2;
    for (std::size_t start = 0; start < fft_size; start += length) {
      for (std::size_t k = 0; k < span; ++k) {
        const std::complex<float> odd = t.twiddles[k * step] * x[start + k + span];
        x[start + k + span] = x[start + k] - odd;
        x[start + k] += odd;
      }
    }
  }
}

// Three passes of (1, 4, 6, 4, 1) / 16, the ends held.
void smooth(Bands& bands) {
  for (int pass = 0; pass < 3; ++pass) {
    const Bands before = bands;
    const auto at = [&](std::ptrdiff_t i) {
      return before[std::size_t(std::clamp<std::ptrdiff_t>(i, 0, band_count - 1))];
    };
    for (std::size_t b = 0; b < band_count; ++b) {
      const auto i = std::ptrdiff_t(b);
      bands[b] = (at(i - 2) + 4 * at(i - 1) + 6 * at(i) + 4 * at(i + 1) + at(i + 2)) / 16;
    }
  }
}

// Closes a share of the gap that depends on the time passed, so two steps of 8 ms end where one of
// 16 ms does. With 16 ms and 0.05 s it covers about 27%.
float toward(float from, float to, double dt, double seconds) {
  return from + (to - from) * float(1 - std::exp(-dt / seconds));
}

}  // namespace

double band_edge_hz(std::size_t edge) {
  return 20 * std::pow(1000.0, double(edge) / double(band_count));
}

Bands analyse(const Window& samples, double rate) {
  const Tables& t = tables();
  static thread_local std::array<std::complex<float>, fft_size> x;
  for (std::size_t i = 0; i < fft_size; ++i) {
    // One NaN would spread through the transform to the bins and then stay in the display and the
    // level that `follow` carries on.
    const float sample = std::isfinite(samples[i]) ? samples[i] : 0.0f;
    x[i] = {sample * t.hann[i], 0};
  }
  fft(x);
  std::array<float, half> power;
  // Makes a full-scale sine on a bin read 0 dB: the window halves it, so |X| is N / 4, and 16 /
  // N^2 brings its power to 1.
  constexpr float scale = 16.0f / (float(fft_size) * float(fft_size));
  for (std::size_t k = 0; k < half; ++k) power[k] = scale * std::norm(x[k]);

  const double whole = std::isfinite(rate) ? std::floor(rate) : 0;
  const double bin_hz = std::max(whole, 8000.0) / double(fft_size);
  constexpr double last = double(half - 2);  // 2046: the highest bin with a neighbour above it
  Bands raw;
  for (std::size_t b = 0; b < band_count; ++b) {
    const double lo = band_edge_hz(b);
    const double hi = band_edge_hz(b + 1);
    const double k_lo = lo / bin_hz;
    const double k_hi = hi / bin_hz;
    double p = 0;
    // Low bands are narrower than a bin. At 48000 Hz a bin is 11.7 Hz wide and band 0 lies at k =
    // 1.73, so it takes 27% of bin 1 and 73% of bin 2.
    if (k_hi - k_lo < 1) {
      const double k = std::min((k_lo + k_hi) / 2, last);
      const auto i = std::size_t(std::floor(k));
      const double a = k - double(i);
      p = (1 - a) * power[i] + a * power[i + 1];
    } else {
      const auto i0 = std::size_t(std::min(std::ceil(k_lo), last));
      // Not below i0, so the divisor stays at least 1, also for bands above half the rate, where
      // both ends are held at `last`.
      const auto i1 = std::max(std::size_t(std::min(std::floor(k_hi), last)), i0);
      double top = 0;
      double sum = 0;
      for (std::size_t i = i0; i <= i1; ++i) {
        top = std::max(top, double(power[i]));
        sum += power[i];
      }
      // The peak's share keeps a single tone visible in a wide band: one bin of 1 among four gives
      // 0.7, where the mean alone gives 0.25.
      p = 0.6 * top + 0.4 * sum / double(i1 - i0 + 1);
    }
    raw[b] = float(10 * std::log10(p + 1e-12) + 4.5 * std::log2(std::sqrt(lo * hi) / 1000));
  }
  smooth(raw);
  return raw;
}

Bands follow(std::optional<SpectrumState>& state, std::uint32_t counter, FunctionRef<void(Window&)> read,
             double rate, double now, double frame_seconds) {
  if (!state) {
    // The first frame only notes the counter; the first analysis waits until it moves.
    state = SpectrumState{.analysed_at = now, .last_counter = counter};
    state->raw.fill(silent_db);
    state->display.fill(silent_db);
  } else if (counter != state->last_counter) {
    state->last_counter = counter;
    state->analysed_at = now;
    static thread_local Window window;
    read(window);
    state->raw = analyse(window, rate);
  } else if (now - state->analysed_at > 0.12) {
    state->raw.fill(silent_db);  // the tap has brought nothing new: the strip is silent
  }

  const double dt = std::clamp(std::isfinite(frame_seconds) ? frame_seconds : 0.0, 0.001, 0.1);
  float peak = silent_db;
  for (const float value : state->raw) peak = std::max(peak, value);
  // Held at -80 dB or above, so silence cannot drag the window down without end. The level rises
  // quickly and falls slowly, which keeps the picture steady between loud passages.
  const float target = std::max(peak, -80.0f);
  state->level = toward(state->level, target, dt, peak > state->level ? 0.15 : 3.0);

  Bands shown;
  const float floor = state->level - window_db;
  for (std::size_t b = 0; b < band_count; ++b) {
    float& display = state->display[b];
    const float raw = state->raw[b];
    display = toward(display, raw, dt, raw > display ? 0.05 : 0.35);
    const float n = std::clamp((display - floor) / window_db, 0.0f, 1.0f);
    shown[b] = n * n * (3 - 2 * n);
  }
  return shown;
}

void newest_samples(const synth::ScopeLive& scope, std::uint32_t counter, Window& out) {
  constexpr auto ring = std::uint32_t(synth::ScopeLive::size);
  for (std::size_t i = 0; i < fft_size; ++i) {
    // With counter 10000 this reads samples 5904 to 9999. Below 4096 the unsigned subtraction
    // wraps, and the index stays continuous there only if the ring's size is a power of two.
    const std::uint32_t at = (counter - std::uint32_t(fft_size) + std::uint32_t(i)) % ring;
    out[i] = scope.samples[at].load();
  }
}

}  // namespace zov::player::spectrum
