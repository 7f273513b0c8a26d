/*
 * Turns the embedded picture of the kit into a texture that is made once and then shared through
 * the context. A picture of another size is first fitted by a two-pass Lanczos resize: taps_for
 * works out which input places feed each output place, once for the columns and once for the rows,
 * and lanczos_resized applies the two tables one after the other. Both passes read a fixed number
 * of taps per place, which is why their buffers are longer than the picture.
 */
#include "full/rhythm/kit_picture.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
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
  // The formula below would be 0 / 0 here; 1 is its limit.
  if (x == 0) return 1;
  if (std::abs(x) >= lobes) return 0;
  const double pi_x = std::numbers::pi * x;
  // Negative between 1 and 2, about -0.14 at 1.5, so a weighted sum can leave the range of its
  // inputs.
  return lobes * std::sin(pi_x) * std::sin(pi_x / lobes) / (pi_x * pi_x);
}

// For each output place, the first input place it reads and its weights, which add up to 1. Every place has
// `width` weights, the unused ones 0, so that one flat table holds them all.
struct Taps {
  std::vector<int> first;
  std::vector<float> weights;
  std::size_t width = 0;

  std::span<const float> of(std::size_t place) const { return {weights.data() + place * width, width}; }
};

// `from` and `to` are lengths in pixels and `to` must be at least 1. Shrinking 2304 to 1152 gives
// a scale of 2, a reach of 6 and 13 taps; enlarging keeps the reach at 3, with 7 taps.
Taps taps_for(int from, int to) {
  Taps taps;
  const double scale = static_cast<double>(from) / to;
  const double stretch = std::max(scale, 1.0);  // a filter widened to the step when shrinking
  const double reach = lobes * stretch;
  taps.width = static_cast<std::size_t>(std::ceil(2 * reach)) + 1;
  taps.weights.assign(taps.width * static_cast<std::size_t>(to), 0.0f);
  for (int out = 0; out < to; ++out) {
    // Pixel centers lie at half places, hence the two halves: at a scale of 2, output 0 is
    // centered on input 0.5, midway between inputs 0 and 1.
    const double center = (out + 0.5) * scale - 0.5;
    const int first = std::max(0, static_cast<int>(std::ceil(center - reach)));
    const int last = std::min(
        {from - 1, static_cast<int>(std::floor(center + reach)), first + static_cast<int>(taps.width) - 1});
    double sum = 0;
    for (int in = first; in <= last; ++in) sum += lanczos((in - center) / stretch);
    float* weights = taps.weights.data() + static_cast<std::size_t>(out) * taps.width;
    for (int in = first; in <= last; ++in) {
      const double weight = lanczos((in - center) / stretch);
      // At an edge part of the filter falls outside the picture. Dividing by the sum of what is
      // left keeps the brightness there the same as in the middle.
      weights[in - first] = static_cast<float>(sum != 0 ? weight / sum : weight);
    }
    taps.first.push_back(first);
  }
  return taps;
}

// The input is read up to `width` places past each first one; those past its end carry no weight.
std::size_t padded(int places, const Taps& taps) {
  return static_cast<std::size_t>(places) + taps.width;
}

}  // namespace

// A size below 1 is raised to 1, and a picture without pixels gives an empty one. `picture.rgba`
// must hold width * height pixels, as its rows are read by offset.
media::Picture lanczos_resized(const media::Picture& picture, int width, int height) {
  constexpr std::size_t channels = media::Picture::bytes_per_pixel;
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (picture.width <= 0 || picture.height <= 0) return {};
  const Taps across = taps_for(picture.width, width);
  const Taps down = taps_for(picture.height, height);
  const auto in_width = static_cast<std::size_t>(picture.width);
  const auto out_width = static_cast<std::size_t>(width);

  // Rows first, into floats, then columns.
  std::vector<float> row(padded(picture.width, across) * channels, 0.0f);
  // Floats keep the fractions and the overshoot of the first pass, so rounding happens once, at
  // the very end. The extra rows stay 0.
  std::vector<float> rows(out_width * padded(picture.height, down) * channels, 0.0f);
  for (std::size_t y = 0; y < static_cast<std::size_t>(picture.height); ++y) {
    const std::uint8_t* source = picture.rgba.data() + y * in_width * channels;
    // Fills only the real pixels; the padding behind them stays 0 from one row to the next.
    for (std::size_t i = 0; i < in_width * channels; ++i) row[i] = source[i];
    float* target = rows.data() + y * out_width * channels;
    for (std::size_t x = 0; x < out_width; ++x) {
      const float* from = row.data() + static_cast<std::size_t>(across.first[x]) * channels;
      const std::span<const float> weights = across.of(x);
      float sums[channels] = {};
      for (std::size_t tap = 0; tap < weights.size(); ++tap) {
        for (std::size_t c = 0; c < channels; ++c) sums[c] += weights[tap] * from[tap * channels + c];
      }
      std::copy_n(sums, channels, target + x * channels);
    }
  }
  media::Picture out{.width = width,
                     .height = height,
                     .rgba = Bytes(out_width * static_cast<std::size_t>(height) * channels)};
  std::vector<float> sums(out_width * channels);
  for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y) {
    std::ranges::fill(sums, 0.0f);
    const std::span<const float> weights = down.of(y);
    for (std::size_t tap = 0; tap < weights.size(); ++tap) {
      const float weight = weights[tap];
      const float* from =
          rows.data() + (static_cast<std::size_t>(down.first[y]) + tap) * out_width * channels;
      for (std::size_t i = 0; i < sums.size(); ++i) sums[i] += weight * from[i];
    }
    std::uint8_t* target = out.rgba.data() + y * out_width * channels;
    for (std::size_t i = 0; i < sums.size(); ++i) {
      // Clamping comes first, since the conversion needs a value that fits a byte; adding a half
      // then rounds: 254.6 becomes 255, and -3 becomes 0.
      target[i] = static_cast<std::uint8_t>(std::clamp(sums[i], 0.0f, 255.0f) + 0.5f);
    }
  }
  return out;
}

gui::Texture kit_picture_texture(gui::Context& ctx) {
  if (const auto* kept = kept::kit_picture.find(ctx)) return *kept;
  auto picture = media::decode_picture(embedded::kit_top());
  // Nothing is stored on failure, which is what makes the next call try again.
  if (!picture) return {};
  if (picture->width != texture_width || picture->height != texture_height) {
    // The smaller ratio keeps the proportions and lets both sides fit: 1536 by 1024 is scaled by
    // 0.75 to 1152 by 768, while 1200 by 1200 is scaled by 0.64 to 768 by 768.
    const double scale = std::min(static_cast<double>(texture_width) / picture->width,
                                  static_cast<double>(texture_height) / picture->height);
    picture = lanczos_resized(*picture, std::max(1, static_cast<int>(std::lround(picture->width * scale))),
                              std::max(1, static_cast<int>(std::lround(picture->height * scale))));
  }
  gui::Texture texture(gui::Image::from_rgba(picture->width, picture->height, picture->rgba));
  return kept::kit_picture.set(ctx, std::move(texture));
}

}  // namespace zov::player::ui
