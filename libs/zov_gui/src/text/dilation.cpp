#include "text/dilation.h"

#include <array>

#include "zov_base/numeric.h"

namespace zov::gui {
namespace {

constexpr int full = 255;

// For each pixel round its centre, how far inside the rim that lies, in steps of coverage. A pixel's own
// coverage tells where in it the ink ends, so the sum of the two is the coverage of the grown shape.
class Pen {
 public:
  // Rows are pressed this many pixels at a time, and may run over their end by less than that.
  static constexpr int lanes = 8;

  explicit Pen(float radius) : reach_(saturate<int>(std::ceil(radius))), blocks_(2 * reach_ / lanes + 1) {
    for (int y = -reach_; y <= reach_; ++y) {
      for (int x = -reach_; x < blocks_ * lanes - reach_; ++x) {
        const float inside = radius - std::sqrt(static_cast<float>(x * x + y * y));
        depths_.push_back(round_to<std::int16_t>(bounded(inside, -1, 1) * full));
      }
    }
  }

  int reach() const { return reach_; }

  void press(std::int16_t* corner, int pitch, std::int16_t coverage) const {
    const auto* depths = depths_.data();
    for (int y = 0; y <= 2 * reach_; ++y) {
      for (int block = 0; block < blocks_; ++block, depths += lanes)
        press_block(corner + y * pitch + block * lanes, depths, coverage);
    }
  }

 private:
  static void press_block(std::int16_t* pixels, const std::int16_t* depths, std::int16_t coverage) {
    std::array<std::int16_t, lanes> block;
    for (int i = 0; i < lanes; ++i) block[i] = std::max<std::int16_t>(pixels[i], depths[i] + coverage);
    std::ranges::copy(block, pixels);
  }

  int reach_;
  int blocks_;
  std::vector<std::int16_t> depths_;
};

int coverage_at(const GlyphBitmap& glyph, int x, int y) {
  const bool inside = x >= 0 && y >= 0 && x < glyph.width && y < glyph.height;
  return inside ? glyph.rows[y * glyph.pitch + x] : 0;
}

// Ink with solid ink all round it reaches nowhere that its neighbours do not.
bool is_buried(const GlyphBitmap& glyph, int x, int y) {
  return std::min({coverage_at(glyph, x - 1, y), coverage_at(glyph, x + 1, y), coverage_at(glyph, x, y - 1),
                   coverage_at(glyph, x, y + 1)}) == full;
}

}  // namespace

GlyphBitmap dilated(const GlyphBitmap& glyph, float radius, std::vector<std::uint8_t>& storage) {
  if (glyph.width <= 0 || glyph.height <= 0) return {};
  const Pen pen(radius);
  const int reach = pen.reach();
  const int width = glyph.width + 2 * reach;
  const int height = glyph.height + 2 * reach;

  std::vector<std::int16_t> grown(static_cast<std::size_t>(width) * height + Pen::lanes);
  for (int y = 0; y < glyph.height; ++y) {
    for (int x = 0; x < glyph.width; ++x) {
      const int coverage = coverage_at(glyph, x, y);
      if (is_buried(glyph, x, y)) {
        grown[(y + reach) * width + x + reach] = full;
      } else if (coverage > 0) {
        pen.press(&grown[y * width + x], width, coverage);
      }
    }
  }

  storage.resize(grown.size());
  std::ranges::transform(grown, storage.begin(),
                         [](int coverage) { return saturate<std::uint8_t>(coverage); });
  return {glyph.left - reach, glyph.top + reach, width, height, width, storage.data()};
}

}  // namespace zov::gui
