// Glyph pictures, drawn when first painted and packed into texture pages.
#pragma once

#include <deque>
#include <optional>
#include <unordered_map>

#include "text/layout_data.h"
#include "zov_gui/draw_list.h"

namespace zov::gui {

class GlyphAtlas {
 public:
  static constexpr int page_size = 1024;
  // Beyond this many pages the atlas starts afresh with the next frame.
  static constexpr std::size_t page_budget = 8;

  GlyphAtlas();

  const PlacedGlyphs& place(const LayoutData& layout, float pixels_per_point);
  // The same glyphs, grown by `radius` points.
  PlacedGlyphs place_outline(const LayoutData& layout, float pixels_per_point, float radius);
  // Between frames only: every placed glyph goes stale.
  void keep_to_budget();
  std::size_t page_count() const { return pages_.size(); }

 private:
  // A row of glyphs of about one height.
  struct Shelf {
    Texture* page;
    int top;
    int height;
    int used;
  };

  // How the glyphs of one text are drawn. In pixels, each a whole number of quarters.
  struct Drawing {
    float size;
    float spread;
    bool small;
  };

  // The picture's rectangle is from the pen; a glyph without ink has no page.
  const GlyphQuad& picture(const Glyph& glyph, Drawing drawing, int phase);
  GlyphQuad store(const GlyphBitmap& bitmap, bool small);
  Shelf* shelf_for(int width, int height);

  std::uint64_t edition_;
  std::deque<Texture> pages_;
  int free_top_ = page_size;  // on the last page
  std::vector<Shelf> shelves_;
  std::unordered_map<std::uint64_t, GlyphQuad> pictures_;
};

}  // namespace zov::gui
