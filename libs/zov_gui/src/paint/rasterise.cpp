// A plain triangle rasteriser that follows a graphics card's rules, for pictures made without a window.
#include <array>

#include "paint/texture_data.h"
#include "zov_base/numeric.h"

namespace zov::gui {
namespace {

using Channels = std::array<float, 4>;

void add_weighted(Channels& sum, Color color, float weight) {
  sum[0] += color.r * weight;
  sum[1] += color.g * weight;
  sum[2] += color.b * weight;
  sum[3] += color.a * weight;
}

Channels sample(const TextureData& texture, Vec2 uv) {
  const auto& image = texture.image;
  Channels sum{};
  // All zeros, alpha included, leave the pixel below as it was when blended.
  if (image.pixels.empty()) return sum;
  const auto take = [&](float x, float y, float weight) {
    const int column = std::clamp(saturate<int>(x), 0, image.width - 1);
    add_weighted(sum, image.at(column, std::clamp(saturate<int>(y), 0, image.height - 1)), weight);
  };
  const Vec2 at{uv.x * image.width, uv.y * image.height};
  // At (0, 0) all four neighbours would clamp to the first texel, so taking it once gives the same
  // colour for less work.
  if (texture.filter == Filter::nearest || at == Vec2{}) {
    take(at.x, at.y, 1);
    return sum;
  }
  // Texel centres lie at halves. For `at.x` = 2.0 the corner is floor(1.5) = 1 and `t.x` = 0.5, so
  // columns 1 and 2 count equally. The four weights add up to 1, and neighbours outside the
  // picture repeat its border.
  const Vec2 corner{std::floor(at.x - 0.5f), std::floor(at.y - 0.5f)};
  const Vec2 t = at - Vec2{0.5f, 0.5f} - corner;
  take(corner.x, corner.y, (1 - t.x) * (1 - t.y));
  take(corner.x + 1, corner.y, t.x * (1 - t.y));
  take(corner.x, corner.y + 1, (1 - t.x) * t.y);
  take(corner.x + 1, corner.y + 1, t.x * t.y);
  return sum;
}

// The source colour is taken as already multiplied by its alpha. A source of (51, 0, 0, 51) leaves
// 1 - 51 / 255 = 0.8 of a white pixel, which becomes (255, 204, 204, 255).
void blend(Color& pixel, Channels source) {
  add_weighted(source, pixel, 1 - source[3] / 255);
  pixel = {Color::rounded(source[0]), Color::rounded(source[1]), Color::rounded(source[2]),
           Color::rounded(source[3])};
}

// Corners lie on a fine grid, so that two triangles agree exactly on the edge they share.
constexpr std::int64_t grid = 256;

struct GridPoint {
  explicit GridPoint(Vec2 pos) : x(on_grid(pos.x)), y(on_grid(pos.y)) {}
  GridPoint(int column, int row) : x(column * grid + grid / 2), y(row * grid + grid / 2) {}
  static std::int64_t on_grid(float pixels) {
    // The bound keeps `Edge::side_of` from overflowing: 2e6 * 256 is about 5e8, differences reach
    // 1e9 and their products 1e18, well within 64 bits.
    return round_to<std::int64_t>(bounded(pixels, -2e6f, 2e6f) * grid);
  }

  std::int64_t x;
  std::int64_t y;
};

struct Edge {
  GridPoint from;
  GridPoint to;

  // Twice the area of the triangle with the point; positive on the inner side of a clockwise edge.
  std::int64_t side_of(GridPoint point) const {
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
  }
  // A pixel centre right on an edge belongs to the triangle below it or to its right.
  bool admits(std::int64_t side) const {
    // Two triangles that share an edge run along it in opposite directions, so exactly one of them
    // admits a centre lying on it. Otherwise translucent shapes would show seams, blended twice or
    // not at all.
    return side > 0 || (side == 0 && (to.y < from.y || (to.y == from.y && to.x > from.x)));
  }
};

void draw_triangle(Image& target, const Batch& batch, std::array<Vertex, 3> corners) {
  const auto edge = [&](int from, int to) {
    return Edge{GridPoint(corners[from].pos), GridPoint(corners[to].pos)};
  };
  const auto area = edge(0, 1).side_of(GridPoint(corners[2].pos));
  // A triangle without area covers nothing, and would divide by zero in the weights below.
  if (area == 0) return;
  // Either winding is drawn: swapping two corners makes the triangle clockwise, as `Edge` expects.
  // This must come before the edges are built.
  if (area < 0) std::swap(corners[1], corners[2]);
  // Entry i is the edge across from corner i, so a point's side of it, divided by the area, is
  // that corner's weight.
  const std::array opposite{edge(1, 2), edge(2, 0), edge(0, 1)};

  const auto box = Rect::between(corners[0].pos, corners[1].pos).unite({corners[2].pos, corners[2].pos});
  const int left = std::max(saturate<int>(box.left()), batch.clip.left);
  const int right = std::min(saturate<int>(box.right() + 1), batch.clip.right);
  const int bottom = std::min(saturate<int>(box.bottom() + 1), batch.clip.bottom);
  // The loops are held in by the clip, not by the image's size, so a batch's clip has to lie
  // within the frame.
  for (int y = std::max(saturate<int>(box.top()), batch.clip.top); y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      std::array<std::int64_t, 3> sides;
      for (int i = 0; i < 3; ++i) sides[i] = opposite[i].side_of({x, y});
      if (!opposite[0].admits(sides[0]) || !opposite[1].admits(sides[1]) || !opposite[2].admits(sides[2]))
        continue;

      Channels color{};
      Vec2 uv;
      for (int i = 0; i < 3; ++i) {
        // The three sides add up to the area, so the weights add up to 1: sides of 100, 100 and
        // 200 give 0.25, 0.25 and 0.5.
        const float weight = static_cast<float>(sides[i]) / static_cast<float>(std::abs(area));
        add_weighted(color, corners[i].color, weight);
        uv += corners[i].uv * weight;
      }
      if (batch.mesh.texture) {
        const auto texel = sample(*batch.mesh.texture.data(), uv);
        for (int i = 0; i < 4; ++i) color[i] *= texel[i] / 255;
      }
      blend(target.at(x, y), color);
    }
  }
}

}  // namespace

Image rasterise(const DrawData& frame, Color background) {
  auto image = Image::filled(frame.width, frame.height, background);
  // Batches and their triangles are drawn in the order they are stored, since each blends over
  // what is already there.
  for (const auto& batch : frame.batches) {
    const auto& [vertices, indices, texture] = batch.mesh;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
      draw_triangle(image, batch, {vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]});
    }
  }
  return image;
}

}  // namespace zov::gui
