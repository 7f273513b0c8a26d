/*
 * Draws glyphs on demand, packs them into shelves on texture pages and hands out quads that point
 * at them. place reuses the quads kept in a layout while the atlas's edition is unchanged;
 * otherwise place_outline asks picture for each glyph, which draws and stores those it does not
 * know. Quads, shelves and pictures hold plain pointers to pages, so freeing a page must drop its
 * shelves and pictures and change the edition. Stamping a page with the current frame is what
 * protects it from being freed while that frame is built.
 */
#include "text/glyph_atlas.h"

#include <array>
#include <atomic>

#include "paint/texture_data.h"
#include "text/dilation.h"
#include "zov_base/numeric.h"

namespace zov::gui {
namespace {

constexpr float largest_small_size = 32;  // pixels to the em
constexpr float widest_spread = 96;       // pixels
constexpr int phases = 4;                 // small glyphs are drawn at this many places within a pixel
constexpr int white_corner = 2;           // pixels, for plain colours
constexpr int clear_border = 1;           // round each glyph, for filtering
constexpr std::size_t pixel_limit = 4 * GlyphAtlas::pixel_budget;  // even within one frame

std::uint64_t next_edition() {
  // One count serves all atlases, so a layout placed in one is never taken as placed in another.
  // It starts at 1, which leaves 0 for layouts not yet placed.
  static std::atomic<std::uint64_t> count = 0;
  return ++count;
}

float to_quarters(float pixels) {
  return std::round(pixels * 4) / 4;
}

// Blending in sRGB starves thin light strokes on a dark ground; this gives them their weight back.
std::uint8_t strengthened(std::uint8_t coverage) {
  static const auto table = [] {
    std::array<std::uint8_t, 256> values{};
    // The ends stay at 0 and 255 while the middle rises: 128 becomes about 147.
    for (int i = 0; i < 256; ++i) values[i] = Color::rounded(255 * std::pow(i / 255.0f, 0.8f));
    return values;
  }();
  return table[coverage];
}

Vec2 to_vec(int x, int y) {
  return {static_cast<float>(x), static_cast<float>(y)};
}

std::size_t area_of(const AtlasPage& page) {
  const Image& image = page.texture.image();
  // The cast comes before the product, so that it is not computed in int.
  return static_cast<std::size_t>(image.width) * image.height;
}

}  // namespace

GlyphAtlas::GlyphAtlas() : edition_(next_edition()) {}

float GlyphAtlas::drawn_size(float size) {
  // Rounding bounds the number of sizes kept: 12.3 is drawn at 12.25, and above 32 only whole
  // pixels are used.
  if (size <= largest_small_size) return std::max(to_quarters(size), 1.0f);
  return std::min(std::round(size), largest_drawn_size);
}

void GlyphAtlas::keep_to_budget() {
  ++frame_;
  // The frame count has just moved on, so pages painted in the frame that ended carry frame_ - 1
  // and stay, even if that leaves the atlas over budget.
  make_room(0, pixel_budget, frame_ - 1);
}

const PlacedGlyphs& GlyphAtlas::place(const LayoutData& layout, float pixels_per_point) {
  auto& placed = layout.placed;
  // With another edition the kept page pointers may dangle, so they are replaced here without
  // being followed.
  if (placed.atlas_edition != edition_ || placed.pixels_per_point != pixels_per_point) {
    placed = place_outline(layout, pixels_per_point, 0);
  } else {
    for (AtlasPage* page : placed.pages) page->painted_in = frame_;
  }
  return placed;
}

PlacedGlyphs GlyphAtlas::place_outline(const LayoutData& layout, float pixels_per_point, float radius) {
  const float size = layout.font.size * pixels_per_point;
  const float drawn = drawn_size(size);
  const bool small = size <= largest_small_size;
  // Large glyphs are stretched from the drawn size to the exact one: 3000 pixels are drawn at 2048
  // and scaled by about 1.46. The spread is divided by the zoom because it is stretched along with
  // the glyph.
  const float zoom = small ? 1 : size / drawn;
  const Drawing drawing{drawn, to_quarters(std::min(radius * pixels_per_point / zoom, widest_spread)), small};

  PlacedGlyphs placed{0, pixels_per_point, small};
  placed.quads.reserve(layout.glyphs.size());
  for (const auto& glyph : layout.glyphs) {
    Vec2 pen = glyph.pos * pixels_per_point;
    int phase = 0;
    if (small) {
      // Rounding to quarters comes before the floor, so the phase stays within 0 to 3. A pen at
      // 10.4 becomes 10.5, giving pixel 10 and phase 2; one at 10.9 becomes 11, phase 0.
      const float x = std::round(pen.x * phases) / phases;
      pen = {std::floor(x), std::round(pen.y)};
      phase = saturate<int>((x - pen.x) * phases);
    }
    const auto& [quad, page] = picture(glyph, drawing, phase);
    if (!page) continue;
    placed.quads.push_back({{pen + quad.rect.min * zoom, pen + quad.rect.max * zoom}, quad.uv, quad.page});
    if (std::ranges::find(placed.pages, page) == placed.pages.end()) placed.pages.push_back(page);
  }
  // Placing may have made room by moving others, but never these.
  placed.atlas_edition = edition_;
  return placed;
}

const GlyphAtlas::Picture& GlyphAtlas::picture(const Glyph& glyph, Drawing drawing, int phase) {
  // A size fits 14 bits in quarters of a pixel, as does a spread 9; a glyph's index fits 16.
  const auto look = static_cast<std::uint64_t>(drawing.size * 4) << 2 | static_cast<std::uint64_t>(phase);
  const auto spread = static_cast<std::uint64_t>(drawing.spread * 4);
  const std::uint64_t key =
      std::uint64_t{glyph.face->id()} << 43 | spread << 34 | std::uint64_t{glyph.index} << 18 | look;
  const auto [entry, is_new] = pictures_.try_emplace(key);
  if (!is_new) {
    if (entry->second.page) entry->second.page->painted_in = frame_;
    return entry->second;
  }

  auto bitmap =
      glyph.face->draw(glyph.index, drawing.size, static_cast<float>(phase) / phases, drawing.small);
  std::vector<std::uint8_t> grown;
  if (spread > 0) bitmap = dilated(bitmap, drawing.spread, grown);
  // Storing may make room by dropping entries, this new one among them.
  const Picture stored = store(bitmap, drawing.small);
  return pictures_[key] = stored;
}

GlyphAtlas::Picture GlyphAtlas::store(const GlyphBitmap& bitmap, bool small) {
  const int width = bitmap.width + 2 * clear_border;
  const int height = bitmap.height + 2 * clear_border;
  if (bitmap.width <= 0 || bitmap.height <= 0) return {};
  Shelf* shelf = shelf_for(width, height);
  if (!shelf) {
    // Too large for a shared page: it gets one of its own, white at the corner as every page is.
    if (width <= page_size && height <= page_size - white_corner) return {};
    AtlasPage* const page = add_page(width, height + white_corner);
    if (!page) return {};
    // The shelf is exactly as wide as this glyph, so it is full at once and takes no other.
    shelves_.push_back({page, white_corner, height, width, 0});
    shelf = &shelves_.back();
  }

  const int left = std::exchange(shelf->used, shelf->used + width);
  Texture& texture = shelf->page->texture;
  auto& page = *texture.data();
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      const auto coverage = bitmap.rows[y * bitmap.pitch + x];
      page.image.at(left + clear_border + x, shelf->top + clear_border + y) =
          Color::white_alpha(small ? strengthened(coverage) : coverage);
    }
  }
  page.patches.push_back({left, shelf->top, left + width, shelf->top + height});
  const Vec2 per_pixel{1.0f / static_cast<float>(page.image.width),
                       1.0f / static_cast<float>(page.image.height)};
  shelf->page->painted_in = frame_;
  const Rect uv = Rect::sized(to_vec(left, shelf->top) * per_pixel, to_vec(width, height) * per_pixel);
  // The quad takes in the clear border, hence the shift by it. A bitmap's top counts upwards from
  // the baseline while y here grows downwards, hence the minus.
  return {{Rect::sized(to_vec(bitmap.left - clear_border, -bitmap.top - clear_border), to_vec(width, height)),
           uv, &texture},
          shelf->page};
}

GlyphAtlas::Shelf* GlyphAtlas::shelf_for(int width, int height) {
  if (width > page_size || height > page_size - white_corner) return nullptr;
  // A glyph may use a somewhat taller shelf, and new shelves get half the slack as spare height.
  // At height 20 the slack is 7: shelves of 20 to 27 will do, and a new one is 23 high, which
  // later takes heights from 17 to 23.
  const int slack = height / 4 + 2;
  for (auto& shelf : shelves_) {
    if (shelf.height >= height && shelf.height <= height + slack && shelf.used + width <= shelf.width)
      return &shelf;
  }
  // Shelves on the page left behind stay in the list and go on filling; only the strip below them
  // is given up.
  if (!open_page_ || free_top_ + height > page_size) {
    open_page_ = add_page(page_size, page_size);
    if (!open_page_) return nullptr;
    free_top_ = white_corner;
  }
  const int shelf_height = std::min(height + slack / 2, page_size - free_top_);
  shelves_.push_back(
      {open_page_, std::exchange(free_top_, free_top_ + shelf_height), shelf_height, page_size, 0});
  return &shelves_.back();
}

AtlasPage* GlyphAtlas::add_page(int width, int height) {
  const auto pixels = static_cast<std::size_t>(width) * height;
  // Over the budget only for what this frame paints, and never past the limit.
  if (!make_room(pixels, pixel_budget, frame_) && pixels_ + pixels > pixel_limit) return nullptr;
  auto image = Image::filled(width, height);
  for (int y = 0; y < white_corner; ++y) std::fill_n(&image.at(0, y), white_corner, white);
  pixels_ += pixels;
  return &pages_.emplace_back(AtlasPage{Texture(std::move(image)), frame_});
}

bool GlyphAtlas::make_room(std::size_t pixels, std::size_t limit, std::uint64_t before) {
  while (pixels_ + pixels > limit) {
    const auto oldest = std::ranges::min_element(pages_, {}, &AtlasPage::painted_in);
    // Pages freed before this point stay freed, even when the answer is no.
    if (oldest == pages_.end() || oldest->painted_in >= before) return false;
    AtlasPage* const page = &*oldest;
    std::erase_if(shelves_, [&](const Shelf& shelf) { return shelf.page == page; });
    // Glyphs without ink go too, so that sizes which come and go leave no trace.
    std::erase_if(pictures_,
                  [&](const auto& entry) { return entry.second.page == page || !entry.second.page; });
    if (open_page_ == page) open_page_ = nullptr;
    pixels_ -= area_of(*page);
    pages_.erase(oldest);
    edition_ = next_edition();
  }
  return true;
}

}  // namespace zov::gui
