// Glyph pictures, drawn at the size they are shown when first painted and packed into texture pages. The
// pages have a bound on their pixels: past it, the page that has gone longest unpainted makes room.
#pragma once

#include <list>
#include <optional>
#include <unordered_map>

#include "text/layout_data.h"
#include "zov_gui/draw_list.h"

namespace zov::gui {

struct AtlasPage {
  Texture texture;
  std::uint64_t painted_in = 0;  // the atlas's frame
};

class GlyphAtlas {
 public:
  static constexpr int page_size = 1024;
  // Pixels of all pages. Within one frame that needs more, up to four times as many are kept.
  static constexpr std::size_t pixel_budget = std::size_t{16} * page_size * page_size;
  static constexpr float largest_drawn_size = 2048;  // pixels to the em; larger text is scaled up from it

  GlyphAtlas();

  const PlacedGlyphs& place(const LayoutData& layout, float pixels_per_point);
  // The same glyphs, grown by `radius` points.
  PlacedGlyphs place_outline(const LayoutData& layout, float pixels_per_point, float radius);
  // Between frames only: pages not painted in the frame before give way while the atlas is over budget.
  void keep_to_budget();

  std::size_t page_count() const { return pages_.size(); }
  std::size_t pixel_count() const { return pixels_; }
  // The size, in pixels to the em, at which text of this size is drawn into the atlas.
  static float drawn_size(float size);

 private:
  // A row of glyphs of about one height.
  struct Shelf {
    AtlasPage* page;
    int top;
    int height;
    int width;
    int used;
  };

  // How the glyphs of one text are drawn. In pixels, each a whole number of quarters.
  struct Drawing {
    float size;
    float spread;
    bool small;
  };

  struct Picture {
    GlyphQuad quad;
    AtlasPage* page;  // none for a glyph without ink
  };

  // The picture's rectangle is from the pen.
  const Picture& picture(const Glyph& glyph, Drawing drawing, int phase);
  Picture store(const GlyphBitmap& bitmap, bool small);
  Shelf* shelf_for(int width, int height);
  AtlasPage* add_page(int width, int height);
  // Frees pages not painted since `before` until `pixels` more fit in `limit`. Says whether they do.
  bool make_room(std::size_t pixels, std::size_t limit, std::uint64_t before);
  void mark_painted(const PlacedGlyphs& placed);

  std::uint64_t edition_;  // changes whenever a picture moves or goes
  std::uint64_t frame_ = 1;
  std::list<AtlasPage> pages_;
  std::size_t pixels_ = 0;
  AtlasPage* open_page_ = nullptr;  // the one whose shelves are still being added
  int free_top_ = page_size;        // on the open page
  std::vector<Shelf> shelves_;
  std::unordered_map<std::uint64_t, Picture> pictures_;
};

}  // namespace zov::gui
