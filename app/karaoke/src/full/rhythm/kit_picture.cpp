#include "full/rhythm/kit_picture.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "full/rhythm/practice_ids.h"
#include "kit_picture_file.h"
#include "zov_gui/context.h"

namespace zov::player::ui {
namespace {

constexpr int texture_width = 1152;
constexpr int texture_height = 768;
constexpr double lobes = 3;

double lanczos(double x) {
  if (x == 0) return 1;
  if (std::abs(x) >= lobes) return 0;
  const double pi_x = std::numbers::pi * x;
  return lobes * std::sin(pi_x) * std::sin(pi_x / lobes) / (pi_x * pi_x);
}

// For each output place, the first input place it reads and its weights, which add up to 1.
struct Taps {
  std::vector<int> first;
  std::vector<std::vector<float>> weights;
};

Taps taps_for(int from, int to) {
  Taps taps;
  const double scale = static_cast<double>(from) / to;
  const double stretch = std::max(scale, 1.0);  // a filter widened to the step when shrinking
  const double reach = lobes * stretch;
  for (int out = 0; out < to; ++out) {
    const double center = (out + 0.5) * scale - 0.5;
    const int first = std::max(0, static_cast<int>(std::ceil(center - reach)));
    const int last = std::min(from - 1, static_cast<int>(std::floor(center + reach)));
    std::vector<float> weights;
    double sum = 0;
    for (int in = first; in <= last; ++in) {
      const double weight = lanczos((in - center) / stretch);
      weights.push_back(static_cast<float>(weight));
      sum += weight;
    }
    if (sum != 0) {
      for (float& weight : weights) weight = static_cast<float>(weight / sum);
    }
    taps.first.push_back(first);
    taps.weights.push_back(std::move(weights));
  }
  return taps;
}

}  // namespace

media::Picture lanczos_resized(const media::Picture& picture, int width, int height) {
  constexpr int channels = media::Picture::bytes_per_pixel;
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (picture.width <= 0 || picture.height <= 0) return {};
  const Taps across = taps_for(picture.width, width);
  const Taps down = taps_for(picture.height, height);

  // Rows first, into floats, then columns.
  std::vector<float> rows(static_cast<std::size_t>(width) * picture.height * channels);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < width; ++x) {
      float sums[channels] = {};
      for (std::size_t tap = 0; tap < across.weights[x].size(); ++tap) {
        const std::size_t at =
            (static_cast<std::size_t>(y) * picture.width + across.first[x] + tap) * channels;
        for (int c = 0; c < channels; ++c)
          sums[c] += across.weights[x][tap] * static_cast<float>(picture.rgba[at + c]);
      }
      std::copy_n(sums, channels, rows.begin() + (static_cast<std::ptrdiff_t>(y) * width + x) * channels);
    }
  }
  media::Picture out{
      .width = width, .height = height, .rgba = Bytes(static_cast<std::size_t>(width) * height * channels)};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      float sums[channels] = {};
      for (std::size_t tap = 0; tap < down.weights[y].size(); ++tap) {
        const std::size_t at = ((static_cast<std::size_t>(down.first[y]) + tap) * width + x) * channels;
        for (int c = 0; c < channels; ++c) sums[c] += down.weights[y][tap] * rows[at + c];
      }
      for (int c = 0; c < channels; ++c) {
        out.rgba[(static_cast<std::size_t>(y) * width + x) * channels + c] =
            static_cast<std::uint8_t>(std::clamp(std::lround(sums[c]), 0L, 255L));
      }
    }
  }
  return out;
}

gui::Texture kit_picture_texture(gui::Context& ctx) {
  if (const auto* kept = kept::kit_picture.find(ctx)) return *kept;
  auto picture = media::decode_picture(embedded::kit_top());
  if (!picture) return {};
  if (picture->width != texture_width || picture->height != texture_height) {
    const double scale = std::min(static_cast<double>(texture_width) / picture->width,
                                  static_cast<double>(texture_height) / picture->height);
    picture = lanczos_resized(*picture, std::max(1, static_cast<int>(std::lround(picture->width * scale))),
                              std::max(1, static_cast<int>(std::lround(picture->height * scale))));
  }
  gui::Texture texture(gui::Image::from_rgba(picture->width, picture->height, picture->rgba));
  return kept::kit_picture.set(ctx, std::move(texture));
}

}  // namespace zov::player::ui
