// The live spectrum of one strip, from the engine's tap: the newest 4096 samples through an FFT, gathered
// into 280 bands from 20 Hz to 20 kHz on a logarithmic scale, smoothed across frequency and over time, and
// shown in a 54 dB window under a slowly moving top level. Nothing here draws or touches the engine.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "zov_base/function_ref.h"

namespace zov::synth {
struct ScopeLive;
}

namespace zov::player::spectrum {

inline constexpr std::size_t band_count = 280;
inline constexpr std::size_t fft_size = 4096;
inline constexpr float silent_db = -120;
inline constexpr float window_db = 54;  // from the top level down to the bottom of the display

using Bands = std::array<float, band_count>;
using Window = std::array<float, fft_size>;

// Band b covers 20 x 1000^(b / 280) Hz up to the next band's edge.
double band_edge_hz(std::size_t edge);

// Levels in dB of each band, smoothed across frequency, with +4.5 dB per octave about 1 kHz so that music,
// which falls towards the highs, reads level. `samples` are the newest, oldest first; `rate` is in Hz, and
// anything below 8000 or no number counts as 8000.
Bands analyse(const Window& samples, double rate);

// What one graph keeps between frames.
struct SpectrumState {
  Bands raw{};             // dB, from the latest analysis
  Bands display{};         // dB, followed over time
  double analysed_at = 0;  // seconds of the GUI's clock
  std::uint32_t last_counter = 0;
  float level = -80;  // dB, the top of the display window
};

// One frame: analyses when the tap's write counter has moved (`read` then fills the window), counts the strip
// as silent when it has not moved for 0.12 s, follows the bands and the level, and returns the bands from 0
// (the bottom of the window) to 1 (its top), eased. Without a state it makes one and shows the floor.
Bands follow(std::optional<SpectrumState>& state, std::uint32_t counter, FunctionRef<void(Window&)> read,
             double rate, double now, double frame_seconds);

// The newest `fft_size` samples of the tap's ring before `counter`, oldest first. The engine may be writing
// some of them meanwhile; a mixed window is accepted.
void newest_samples(const synth::ScopeLive& scope, std::uint32_t counter, Window& out);

}  // namespace zov::player::spectrum
