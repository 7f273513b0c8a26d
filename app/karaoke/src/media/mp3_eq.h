// The music player's ten-band equaliser: settings that the UI writes and the output reads without locks,
// and the output's own filters, peaking bands with a quality factor of 1.4.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <span>
#include <utility>

namespace zov::player {

inline constexpr std::size_t mp3_bands = 10;
inline constexpr std::array<float, mp3_bands> mp3_band_hz = {60,   170,  310,   600,   1000,
                                                             3000, 6000, 12000, 14000, 16000};
inline constexpr float mp3_gain_limit = 12;  // dB, either way

// Written by the UI thread, which bumps `version` after each change; read by the output once a buffer.
class Mp3EqSettings {
 public:
  float gain(std::size_t band) const { return gains_[band].load(std::memory_order_relaxed); }
  float preamp() const { return preamp_.load(std::memory_order_relaxed); }
  bool on() const { return on_.load(std::memory_order_relaxed); }
  std::uint32_t version() const { return version_.load(std::memory_order_acquire); }

  // Limited to -12..12 dB; not a number counts as 0.
  void set_gain(std::size_t band, float db);
  void set_preamp(float db);
  void set_on(bool on);

 private:
  void changed() { version_.fetch_add(1, std::memory_order_release); }

  std::array<std::atomic<float>, mp3_bands> gains_{};
  std::atomic<float> preamp_{0};
  std::atomic<std::uint32_t> version_{1};
  std::atomic<bool> on_{true};
};

struct Biquad {
  float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
};

// The peaking band of the audio-EQ cookbook, in 32-bit floats.
Biquad peaking_band(float hz, float gain_db, float rate);

// The output's filters. Their memories start at zero and are never cleared: not on a new track, a seek,
// a pause, nor a change of the curve.
class Mp3Eq {
 public:
  explicit Mp3Eq(float rate);

  // Takes the settings when they have changed since the last look.
  void refresh(const Mp3EqSettings& settings);
  std::pair<float, float> process(float left, float right);
  // Whole interleaved stereo frames, in place.
  void process(std::span<float> stereo);

  bool band_active(std::size_t band) const { return active_[band]; }

 private:
  float rate_;
  std::uint32_t seen_version_ = 0;
  float preamp_gain_ = 1;
  bool on_ = false;
  std::array<bool, mp3_bands> active_{};
  std::array<Biquad, mp3_bands> coef_{};
  std::array<std::array<float, 2>, mp3_bands> left_{};   // z1, z2
  std::array<std::array<float, 2>, mp3_bands> right_{};  // z1, z2
};

}  // namespace zov::player
