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
  On,
  GainDb,
  Pan,
  Channel,  // of the capture device, from 0
  GateDb,
  LowDb,
  LowMidDb,
  HighMidDb,
  HighDb,
  Compressor,
  Reverb,
  Room,
  Doubler,
  Echo,
  EchoTime,  // seconds
  EchoFeedback,
  TuneOn,
  TuneKey,    // pitch class of the tonic
  TuneScale,  // index into `tune_scales`
  TuneSpeed,
  TuneAmount,
  LowHz,
  LowMidHz,
  HighMidHz,
  HighHz,
  TuneFollowsSong,  // read by the player, not by the chain
  Latency,          // 0 lowest, 1 balanced, 2 safe; only the voice strip's counts
  AutoLevel,
};

inline constexpr std::size_t mic_param_count = 28;

struct MicParamSpec {
  float min;
  float max;
  std::array<float, mic_strip_count> defaults;
};

inline constexpr std::array<MicParamSpec, mic_param_count> mic_param_specs = {{
    {0, 1, {0, 0}},               // On
    {-40, 18, {0, 0}},            // GainDb
    {-1, 1, {0, 0}},              // Pan
    {0, 63, {0, 1}},              // Channel
    {-80, -20, {-80, -80}},       // GateDb
    {-12, 12, {0, 0}},            // LowDb
    {-12, 12, {0, 0}},            // LowMidDb
    {-12, 12, {0, 0}},            // HighMidDb
    {-12, 12, {0, 0}},            // HighDb
    {0, 1, {0.35f, 0.2f}},        // Compressor
    {0, 1, {0.25f, 0.15f}},       // Reverb
    {0, 1, {0.6f, 0.6f}},         // Room
    {0, 1, {0, 0.1f}},            // Doubler
    {0, 1, {0.12f, 0}},           // Echo
    {0.05f, 1.2f, {0.3f, 0.3f}},  // EchoTime
    {0, 0.85f, {0.3f, 0.3f}},     // EchoFeedback
    {0, 1, {0, 0}},               // TuneOn
    {0, 11, {0, 0}},              // TuneKey
    {0, 3, {1, 1}},               // TuneScale
    {0, 1, {0.35f, 0.35f}},       // TuneSpeed
    {0, 1, {1, 1}},               // TuneAmount
    {40, 800, {110, 110}},        // LowHz
    {100, 10000, {420, 420}},     // LowMidHz
    {500, 16000, {3200, 3200}},   // HighMidHz
    {1000, 16000, {9000, 9000}},  // HighHz
    {0, 1, {1, 1}},               // TuneFollowsSong
    {0, 2, {1, 1}},               // Latency
    {0, 1, {0, 0}},               // AutoLevel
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
