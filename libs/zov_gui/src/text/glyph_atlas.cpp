#include "text/glyph_atlas.h"

#include <array>
#include <atomic>

#include "paint/texture_data.h"
#include "text/dilation.h"
#include "zov_base/numeric.h"

namespace zov::gui {
namespace {

constexpr float largest_small_size = 32;  // pixels to the em
constexpr float largest_drawn_size = 384;
constexpr float widest_spread = 96;  // pixels
constexpr float sizes_per_octave = 12;
constexpr float outline_sizes_per_octave = 2;  // they take more room, and have no fine detail to lose
constexpr int phases = 4;                      // small glyphs are drawn at this many places within a pixel
constexpr int white_corner = 2;                // pixels, for plain colours
constexpr int clear_border = 1;                // round each glyph, for filtering
constexpr std::size_t page_limit = 4 * GlyphAtlas::page_budget;  // even within one frame

std::uint64_t next_edition() {
  static std::atomic<std::uint64_t> count = 0;
  return ++count;
}

float to_quarters(float pixels) {
  return std::round(pixels * 4) / 4;
}

// Sizes that change every frame must share pictures: large glyphs are drawn a little too large and scaled.
float drawn_size(float size, float steps_per_octave) {
  if (size <= largest_small_size) return std::max(to_quarters(size), 1.0f);
  const float step = std::exp2(std::ceil(std::log2(size) * steps_per_octave) / steps_per_octave);
  return std::min(std::ceil(step), largest_drawn_size);
}

// Blending in sRGB starves thin light strokes on a dark ground; this gives them their weight back.
std::uint8_t strengthened(std::uint8_t coverage) {
  static const auto table = [] {
    std::array<std::uint8_t, 256> values{};
    for (int i = 0; i < 256; ++i) values[i] = Color::rounded(255 * std::pow(i / 255.0f, 0.8f));
    return values;
  }();
  return table[coverage];
}

Vec2 to_vec(int x, int y) {
  return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

GlyphAtlas::GlyphAtlas() : edition_(next_edition()) {}

void GlyphAtlas::keep_to_budget() {
  if (pages_.size() > page_budget) *this = {};
}

const PlacedGlyphs& GlyphAtlas::place(const LayoutData& layout, float pixels_per_point) {
  auto& placed = layout.placed;
  if (placed.atlas_edition != edition_ || placed.pixels_per_point != pixels_per_point)
    placed = place_outline(layout, pixels_per_point, 0);
  return placed;
}

PlacedGlyphs GlyphAtlas::place_outline(const LayoutData& layout, float pixels_per_point, float radius) {
  const float size = layout.font.size * pixels_per_point;
  const float drawn = drawn_size(size, radius > 0 ? outline_sizes_per_octave : sizes_per_octave);
  const bool small = size <= largest_small_size;
  const float zoom = small ? 1 : size / drawn;
  const Drawing drawing{drawn, to_quarters(std::min(radius * pixels_per_point / zoom, widest_spread)), small};

  PlacedGlyphs placed{edition_, pixels_per_point, small};
  for (const auto& glyph : layout.glyphs) {
    Vec2 pen = glyph.pos * pixels_per_point;
    int phase = 0;
    if (small) {
      const float x = std::round(pen.x * phases) / phases;
      pen = {std::floor(x), std::round(pen.y)};
      phase = saturate<int>((x - pen.x) * phases);
    }
    const auto& quad = picture(glyph, drawing, phase);
    if (quad.page)
      placed.quads.push_back({{pen + quad.rect.min * zoom, pen + quad.rect.max * zoom}, quad.uv, quad.page});
  }
  return placed;
}

const GlyphQuad& GlyphAtlas::picture(const Glyph& glyph, Drawing drawing, int phase) {
  // The look fits 16 bits, as does a glyph's index; the spread fits 9.
  const auto look = static_cast<std::uint64_t>(drawing.size * 4) * phases + phase;
  const auto spread = static_cast<std::uint64_t>(drawing.spread * 4);
  const auto [entry, is_new] =
      pictures_.try_emplace(std::uint64_t{glyph.face->id()} << 41 | spread << 32 | glyph.index << 16 | look);
  if (!is_new) return entry->second;

  auto bitmap =
      glyph.face->draw(glyph.index, drawing.size, static_cast<float>(phase) / phases, drawing.small);
  std::vector<std::uint8_t> grown;
  if (spread > 0) bitmap = dilated(bitmap, drawing.spread, grown);
  return entry->second = store(bitmap, drawing.small);
}

GlyphQuad GlyphAtlas::store(const GlyphBitmap& bitmap, bool small) {
  const int width = bitmap.width + 2 * clear_border;
  const int height = bitmap.height + 2 * clear_border;
  auto* const shelf = bitmap.width > 0 && bitmap.height > 0 ? shelf_for(width, height) : nullptr;
  if (!shelf) return {};

  const int left = std::exchange(shelf->used, shelf->used + width);
  auto& page = *shelf->page->data();
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      const auto coverage = bitmap.rows[y * bitmap.pitch + x];
      page.image.at(left + clear_border + x, shelf->top + clear_border + y) =
          Color::white_alpha(small ? strengthened(coverage) : coverage);
    }
  }
  page.patches.push_back({left, shelf->top, left + width, shelf->top + height});
  return {Rect::sized(to_vec(bitmap.left - clear_border, -bitmap.top - clear_border), to_vec(width, height)),
          Rect::sized(to_vec(left, shelf->top) / page_size, to_vec(width, height) / page_size), shelf->page};
}

GlyphAtlas::Shelf* GlyphAtlas::shelf_for(int width, int height) {
  if (width > page_size || height > page_size - white_corner) return nullptr;
  const int slack = height / 4 + 2;
  for (auto& shelf : shelves_) {
    if (shelf.height >= height && shelf.height <= height + slack && shelf.used + width <= page_size)
      return &shelf;
  }
  if (free_top_ + height > page_size) {
    if (pages_.size() == page_limit) return nullptr;
    auto image = Image::filled(page_size, page_size);
    for (int y = 0; y < white_corner; ++y) std::fill_n(&image.at(0, y), white_corner, white);
    pages_.emplace_back(std::move(image));
    free_top_ = white_corner;
  }
  const int shelf_height = std::min(height + slack / 2, page_size - free_top_);
  shelves_.push_back({&pages_.back(), std::exchange(free_top_, free_top_ + shelf_height), shelf_height, 0});
  return &shelves_.back();
}

}  // namespace zov::gui
