// Interpolation kernels as tables: one row of weights for each position between two frames.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zov::synth {

// Where to read a signal, in fixed point: the frame, then `place_fraction_bits` of the way to the next.
using Place = std::uint32_t;
inline constexpr int place_fraction_bits = 11;
inline constexpr Place places_per_frame = 1 << place_fraction_bits;

constexpr std::uint32_t frame_of(Place place) {
  return place >> place_fraction_bits;
}

inline constexpr std::size_t sinc_taps = 16;
inline constexpr std::size_t cubic_taps = 4;

class Kernel {
 public:
  // The rows as the inner loops want them, small enough to stay in registers.
  struct Rows {
    const float* weights;
    Place phase_mask;
    std::uint32_t stride;

    const float* at(Place place) const { return weights + (place & phase_mask) * stride; }
  };

  // A Kaiser-windowed sinc that passes `cutoff` of the source's band. `phases` is 1024 or 2048.
  static Kernel sinc(double cutoff, std::size_t phases);
  static Kernel catmull_rom();

  std::size_t taps() const { return taps_; }
  // How many of the taps lie before the frame that a place names.
  std::size_t lead() const { return taps_ / 2 - 1; }
  Rows rows() const;

 private:
  // A row of sinc weights is one of these, so that no load of them straddles two cache lines.
  struct alignas(64) Line {
    float weights[sinc_taps];
  };

  Kernel(std::size_t taps, std::size_t phases);
  float& weight(std::size_t phase, std::size_t tap);

  std::size_t taps_;
  std::size_t phases_;
  std::vector<Line> lines_;
};

// The kernels for a read that moves `step` source frames per output frame: the faster, the duller, so that
// nothing folds back. The tables are shared by the process.
const Kernel& voice_kernel(double step);
const Kernel& cheap_voice_kernel();
const Kernel& stem_kernel(double step);

// Builds every table now, so that the audio thread never has to.
void prepare_kernels();

}  // namespace zov::synth
