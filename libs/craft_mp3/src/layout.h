// A granule's 576 spectral lines, and their division into scale-factor bands.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace zov::mp3 {

inline constexpr int granule_size = 576;
inline constexpr int long_band_count = 22;
inline constexpr int short_band_count = 13;
inline constexpr int short_windows = 3;

using Lines = std::array<float, granule_size>;

// One value for each entry of a granule's band list: 22 of them when it is long, 39 when it is short.
template <class T>
using PerBand = std::array<T, short_band_count * short_windows>;

// Numbered as in the side information.
enum class BlockType { normal, start, short_blocks, stop };

struct BandInfo {
  int band;
  int window;  // 0 in a long granule
  int start;
  int end;
  double centre_hz;
  double low_hz;  // of its first and its last line
  double high_hz;

  int size() const { return end - start; }
  std::span<const float> of(const Lines& lines) const { return std::span(lines).subspan(start, size()); }
};

struct ScaleFactorBands {
  // The rate must be one of the six.
  static ScaleFactorBands for_rate(std::uint32_t rate);

  std::span<const BandInfo> bands(BlockType type) const {
    return type == BlockType::short_blocks ? short_bands : long_bands;
  }

  std::array<int, long_band_count + 1> long_edges;
  std::array<int, short_band_count + 1> short_edges;
  std::vector<BandInfo> long_bands;
  std::vector<BandInfo> short_bands;  // band by band, each with its three windows
  bool lsf;                           // MPEG-2's lower sampling frequencies
  // At 24000 Hz decoders disagree on one edge (330 or 332). Changing Huffman tables there would derail half
  // of them.
  int disputed_edge;
};

// From line k of window w at 3k + w to the order of `short_bands`.
Lines interleave_short(const Lines& by_line, const ScaleFactorBands& layout);

}  // namespace zov::mp3
