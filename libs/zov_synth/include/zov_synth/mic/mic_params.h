// The parameters of a live-input strip. The settings file stores them as a list in this order.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace zov::synth {

inline constexpr std::size_t mic_strip_count = 2;
inline constexpr std::size_t voice_strip = 0;       // the singing microphone
inline constexpr std::size_t instrument_strip = 1;  // a plugged-in instrument

enum class MicParam : std::uint8_t {
  on,
  gain_db,
  pan,
  channel,  // of the capture device, from 0
  gate_db,
  low_db,
  low_mid_db,
  high_mid_db,
  high_db,
  compressor,
  reverb,
  room,
  doubler,
  echo,
  echo_time,  // seconds
  echo_feedback,
  tune_on,
  tune_key,    // pitch class of the tonic
  tune_scale,  // index into `tune_scales`
  tune_speed,
  tune_amount,
  low_hz,
  low_mid_hz,
  high_mid_hz,
  high_hz,
  tune_follows_song,  // read by the player, not by the chain
  latency,            // 0 lowest, 1 balanced, 2 safe; only the voice strip's counts
  auto_level,
};

inline constexpr std::size_t mic_param_count = 28;

struct MicParamSpec {
  float min;
  float max;
  std::array<float, mic_strip_count> defaults;
};

inline constexpr std::array<MicParamSpec, mic_param_count> mic_param_specs = {{
    {0, 1, {0, 0}},               // on
    {-40, 18, {0, 0}},            // gain_db
    {-1, 1, {0, 0}},              // pan
    {0, 63, {0, 1}},              // channel
    {-80, -20, {-80, -80}},       // gate_db
    {-12, 12, {0, 0}},            // low_db
    {-12, 12, {0, 0}},            // low_mid_db
    {-12, 12, {0, 0}},            // high_mid_db
    {-12, 12, {0, 0}},            // high_db
    {0, 1, {0.35f, 0.2f}},        // compressor
    {0, 1, {0.25f, 0.15f}},       // reverb
    {0, 1, {0.6f, 0.6f}},         // room
    {0, 1, {0, 0.1f}},            // doubler
    {0, 1, {0.12f, 0}},           // echo
    {0.05f, 1.2f, {0.3f, 0.3f}},  // echo_time
    {0, 0.85f, {0.3f, 0.3f}},     // echo_feedback
    {0, 1, {0, 0}},               // tune_on
    {0, 11, {0, 0}},              // tune_key
    {0, 3, {1, 1}},               // tune_scale
    {0, 1, {0.35f, 0.35f}},       // tune_speed
    {0, 1, {1, 1}},               // tune_amount
    {40, 800, {110, 110}},        // low_hz
    {100, 10000, {420, 420}},     // low_mid_hz
    {500, 16000, {3200, 3200}},   // high_mid_hz
    {1000, 16000, {9000, 9000}},  // high_hz
    {0, 1, {1, 1}},               // tune_follows_song
    {0, 2, {1, 1}},               // latency
    {0, 1, {0, 0}},               // auto_level
}};

struct MicStripParams {
  std::array<float, mic_param_count> values{};

  static constexpr MicStripParams defaults(std::size_t strip) {
    MicStripParams params;
    for (std::size_t i = 0; i < mic_param_count; ++i) params.values[i] = mic_param_specs[i].defaults[strip];
    return params;
  }

  constexpr float operator[](MicParam param) const { return values[static_cast<std::size_t>(param)]; }
  constexpr float& operator[](MicParam param) { return values[static_cast<std::size_t>(param)]; }
  bool operator==(const MicStripParams&) const = default;
};

}  // namespace zov::synth
