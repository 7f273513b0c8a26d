/*
 * Runs stereo samples through a preamp and a chain of peaking filters whose settings another
 * thread may change. A setter stores its limited value and then bumps the version; `refresh`
 * rebuilds gains and coefficients only when that version differs from the last one seen, so it has
 * to run before `process` for a change to be heard. Both channels share the coefficients but keep
 * memories of their own.
 */
#include "media/mp3_eq.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

namespace zov::player {
namespace {

// NaN is caught first because `std::clamp` would let it through, and it would then spoil the
// filter memories for good.
float limited(float db) {
  if (std::isnan(db)) return 0;
  return std::clamp(db, -mp3_gain_limit, mp3_gain_limit);
}

// Transposed direct form II. `z[0]` must be worked out before `z[1]`, as it needs the old `z[1]`.
float run_band(const Biquad& c, std::array<float, 2>& z, float x) {
  const float y = c.b0 * x + z[0];
  z[0] = c.b1 * x - c.a1 * y + z[1];
  z[1] = c.b2 * x - c.a2 * y;
  return y;
}

}  // namespace

void Mp3EqSettings::set_gain(std::size_t band, float db) {
  // Stored before the version's release increment, so a reader that sees the new version also sees
  // this gain.
  gains_[band].store(limited(db), std::memory_order_relaxed);
  changed();
}

void Mp3EqSettings::set_preamp(float db) {
  preamp_.store(limited(db), std::memory_order_relaxed);
  changed();
}

void Mp3EqSettings::set_on(bool on) {
  on_.store(on, std::memory_order_relaxed);
  changed();
}

// At 0 dB `a` is 1, numerator and denominator are equal and the band changes nothing.
Biquad peaking_band(float hz, float gain_db, float rate) {
  const float a = std::pow(10.0f, gain_db / 40);
  const float w0 = 2 * std::numbers::pi_v<float> * hz / rate;
  const float alpha = std::sin(w0) / 2.8f;
  const float a0 = 1 + alpha / a;
  const float cos2 = -2 * std::cos(w0) / a0;
  return {.b0 = (1 + alpha * a) / a0,
          .b1 = cos2,
          .b2 = (1 - alpha * a) / a0,
          .a1 = cos2,
          .a2 = (1 - alpha / a) / a0};
}

Mp3Eq::Mp3Eq(float rate) : rate_(std::max(rate, 8000.0f)) {}

void Mp3Eq::refresh(const Mp3EqSettings& settings) {
  const std::uint32_t version = settings.version();
  // The settings start at version 1 and `seen_version_` at 0, so the first call takes them.
  if (version == seen_version_) return;
  seen_version_ = version;
  on_ = settings.on();
  preamp_gain_ = std::pow(10.0f, settings.preamp() / 20);
  for (std::size_t band = 0; band < mp3_bands; ++band) {
    const float gain = settings.gain(band);
    if (std::abs(gain) <= 0.05f) {
      active_[band] = false;  // keeps its old coefficients and memories
      continue;
    }
    // Bands near or above half the rate are left out: at 32000 Hz the limit is 14400, so 14000
    // runs and 16000 does not.
    active_[band] = rate_ * 0.45f > mp3_band_hz[band];
    if (active_[band]) coef_[band] = peaking_band(mp3_band_hz[band], gain, rate_);
  }
}

std::pair<float, float> Mp3Eq::process(float left, float right) {
  if (!on_) return {left, right};
  left *= preamp_gain_;
  right *= preamp_gain_;
  for (std::size_t band = 0; band < mp3_bands; ++band) {
    if (active_[band]) left = run_band(coef_[band], left_[band], left);
  }
  for (std::size_t band = 0; band < mp3_bands; ++band) {
    if (active_[band]) right = run_band(coef_[band], right_[band], right);
  }
  return {left, right};
}

void Mp3Eq::process(std::span<float> stereo) {
  if (!on_) return;
  for (std::size_t i = 0; i + 1 < stereo.size(); i += 2) {
    std::tie(stereo[i], stereo[i + 1]) = process(stereo[i], stereo[i + 1]);
  }
}

}  // namespace zov::player
