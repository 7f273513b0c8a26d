/*
 * Scales a picture in two passes, first down the columns and then along the rows. Each pass reads
 * its source positions and weights from a table computed once per axis. Between the passes the
 * colours stay unrounded floats without alpha, and they are rounded and clamped to bytes once, at
 * the end. All four sizes must be positive, and the input must hold width * height * 4 bytes.
 */
#include "record/cubic_resize.h"

#include <algorithm>
#include <cmath>

namespace zov::player {
namespace {

constexpr int channels = 4;

// The curve is 1 at 0, falls to 0 at 1 and dips below zero before 2: at 1.5 it gives -0.0625.
// These negative weights can push a sum outside 0 to 255, hence the clamp at the end of the
// resize.
double keys_cubic(double x) {
  constexpr double a = -0.5;
  x = std::abs(x);
  if (x < 1) return ((a + 2) * x - (a + 3)) * x * x + 1;
  if (x < 2) return ((a * x - 5 * a) * x + 8 * a) * x - 4 * a;
  return 0;
}

// For each output position, the source positions it takes and their weights, which add up to 1.
struct Taps {
  int per_output = 0;
  std::vector<int> sources;
  std::vector<float> weights;
};

// Going from 4 to 2 gives ratio 2, support 4 and 9 taps. Output 0 is centred at 1.0, so its taps
// run from -3 to 5.
Taps taps(int from, int to) {
  const double ratio = static_cast<double>(from) / to;
  const double widen = std::max(1.0, ratio);  // a reduction looks at more of the source
  const double support = 2 * widen;
  Taps out;
  out.per_output = static_cast<int>(std::ceil(support)) * 2 + 1;
  out.sources.resize(static_cast<std::size_t>(to) * out.per_output);
  out.weights.resize(out.sources.size());
  for (int i = 0; i < to; ++i) {
    const double centre = (i + 0.5) * ratio;
    const int first = static_cast<int>(std::floor(centre - support));
    double sum = 0;
    for (int t = 0; t < out.per_output; ++t) {
      const int j = first + t;
      const double w = keys_cubic((j + 0.5 - centre) / widen);
      // A tap beyond the edge repeats the edge pixel and keeps its weight.
      out.sources[i * out.per_output + t] = std::clamp(j, 0, from - 1);
      out.weights[i * out.per_output + t] = static_cast<float>(w);
      sum += w;
    }
    // Raw weights sum to about 2 when halving, because the widened curve is sampled twice as
    // densely; dividing by the sum keeps the brightness.
    for (int t = 0; t < out.per_output; ++t) out.weights[i * out.per_output + t] /= static_cast<float>(sum);
  }
  return out;
}

}  // namespace

std::vector<std::uint8_t> cubic_resize(std::span<const std::uint8_t> rgba, int width, int height,
                                       int new_width, int new_height) {
  const auto vertical = taps(height, new_height);
  std::vector<float> rows(static_cast<std::size_t>(width) * new_height * 3);
  for (int y = 0; y < new_height; ++y) {
    float* out = &rows[static_cast<std::size_t>(y) * width * 3];
    for (int t = 0; t < vertical.per_output; ++t) {
      const float w = vertical.weights[y * vertical.per_output + t];
      // At an unchanged size four of the five weights are zero, so this skips most of the work.
      if (w == 0) continue;
      const auto* in =
          &rgba[static_cast<std::size_t>(vertical.sources[y * vertical.per_output + t]) * width * channels];
      for (int x = 0; x < width; ++x) {
        for (int c = 0; c < 3; ++c) out[x * 3 + c] += w * in[x * channels + c];
      }
    }
  }
  const auto horizontal = taps(width, new_width);
  std::vector<std::uint8_t> result(static_cast<std::size_t>(new_width) * new_height * channels);
  for (int y = 0; y < new_height; ++y) {
    const float* in = &rows[static_cast<std::size_t>(y) * width * 3];
    auto* out = &result[static_cast<std::size_t>(y) * new_width * channels];
    for (int x = 0; x < new_width; ++x) {
      float sum[3] = {};
      for (int t = 0; t < horizontal.per_output; ++t) {
        const float w = horizontal.weights[x * horizontal.per_output + t];
        const int source = horizontal.sources[x * horizontal.per_output + t];
        for (int c = 0; c < 3; ++c) sum[c] += w * in[source * 3 + c];
      }
      for (int c = 0; c < 3; ++c)
        out[x * channels + c] = static_cast<std::uint8_t>(std::clamp(std::round(sum[c]), 0.0f, 255.0f));
      out[x * channels + 3] = 255;
    }
  }
  return result;
}

}  // namespace zov::player
