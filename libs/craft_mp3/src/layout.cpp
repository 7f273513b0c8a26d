/*
 * Holds the band edges for the six sample rates and expands them into lists of bands with line
 * ranges and frequencies. for_rate builds both the long and the short list, which together with
 * the edges form the layout used across the encoder. interleave_short then sorts short-block lines
 * into the order of the short list.
 */
#include "layout.h"

#include <algorithm>

namespace zov::mp3 {
namespace {

// Long edges count the granule's 576 lines, short edges the 192 lines of one window. Each row runs
// from 0 to that total, so the bands cover every line exactly once.
struct Edges {
  std::uint32_t rate;
  std::array<int, long_band_count + 1> long_edges;
  std::array<int, short_band_count + 1> short_edges;
};

// ISO/IEC 13818-3 and 11172-3.
constexpr Edges edges_by_rate[] = {
    {16000,
     {0, 6, 12, 18, 24, 30, 36, 44, 54, 66, 80, 96, 116, 140, 168, 200, 238, 284, 336, 396, 464, 522, 576},
     {0, 4, 8, 12, 18, 26, 36, 48, 62, 80, 104, 134, 174, 192}},
    {22050,
     {0, 6, 12, 18, 24, 30, 36, 44, 54, 66, 80, 96, 116, 140, 168, 200, 238, 284, 336, 396, 464, 522, 576},
     {0, 4, 8, 12, 18, 24, 32, 42, 56, 74, 100, 132, 174, 192}},
    {24000,
     {0, 6, 12, 18, 24, 30, 36, 44, 54, 66, 80, 96, 114, 136, 162, 194, 232, 278, 330, 394, 464, 540, 576},
     {0, 4, 8, 12, 18, 26, 36, 48, 62, 80, 104, 136, 180, 192}},
    {32000,
     {0, 4, 8, 12, 16, 20, 24, 30, 36, 44, 54, 66, 82, 102, 126, 156, 194, 240, 296, 364, 448, 550, 576},
     {0, 4, 8, 12, 16, 22, 30, 42, 58, 78, 104, 138, 180, 192}},
    {44100,
     {0, 4, 8, 12, 16, 20, 24, 30, 36, 44, 52, 62, 74, 90, 110, 134, 162, 196, 238, 288, 342, 418, 576},
     {0, 4, 8, 12, 16, 22, 30, 40, 52, 66, 84, 106, 136, 192}},
    {48000,
     {0, 4, 8, 12, 16, 20, 24, 30, 36, 42, 50, 60, 72, 88, 106, 128, 156, 190, 230, 276, 330, 384, 576},
     {0, 4, 8, 12, 16, 22, 28, 38, 50, 64, 80, 100, 126, 192}},
};

std::vector<BandInfo> bands_between(std::span<const int> edges, int windows, std::uint32_t rate) {
  // A short window has a third of the lines over the same range, so its lines are three times as
  // wide: at 44100 Hz about 115 Hz against 38.
  const double hz_per_line = rate * windows / (2.0 * granule_size);
  std::vector<BandInfo> bands;
  for (int band = 0; band + 1 < std::ssize(edges); ++band) {
    const int low = edges[band];
    const int high = edges[band + 1];
    for (int window = 0; window < windows; ++window) {
      // The three windows of a band lie one after another. For edges 12 and 16, window 1 starts at
      // 3 * 12 + 4 = 40 and ends at 44.
      const int start = windows * low + window * (high - low);
      bands.push_back({.band = band,
                       .window = window,
                       .start = start,
                       .end = start + high - low,
                       .centre_hz = hz_per_line * (low + high) / 2,
                       .low_hz = hz_per_line * (low + 0.5),
                       .high_hz = hz_per_line * (high - 0.5)});
    }
  }
  return bands;
}

}  // namespace

ScaleFactorBands ScaleFactorBands::for_rate(std::uint32_t rate) {
  // An unlisted rate would dereference the end of the table; Encoder::create rejects such rates
  // first.
  const auto& edges = *std::ranges::find(edges_by_rate, rate, &Edges::rate);
  return {.long_edges = edges.long_edges,
          .short_edges = edges.short_edges,
          .long_bands = bands_between(edges.long_edges, 1, rate),
          .short_bands = bands_between(edges.short_edges, short_windows, rate),
          .lsf = rate < 32000,
          .disputed_edge = rate == 24000 ? 330 : granule_size};
}

Lines interleave_short(const Lines& by_line, const ScaleFactorBands& layout) {
  Lines by_band{};
  for (const auto& band : layout.short_bands) {
    for (int i = 0; i < band.size(); ++i) {
      by_band[band.start + i] = by_line[short_windows * (layout.short_edges[band.band] + i) + band.window];
    }
  }
  return by_band;
}

}  // namespace zov::mp3
