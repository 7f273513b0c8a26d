// The inside of a TextLayout, and how shaped text is broken into its rows.
#pragma once

#include "text/shaping.h"
#include "zov_gui/texture.h"

namespace zov::gui {

struct AtlasPage;

struct GlyphQuad {
  Rect rect;  // pixels from the layout's corner
  Rect uv;
  const Texture* page;
};

// A layout's glyphs as they lie in the atlas. Kept, so that painting it again costs no look-ups.
struct PlacedGlyphs {
  std::uint64_t atlas_edition = 0;
  float pixels_per_point = 0;
  bool on_pixel_grid = false;  // small text is crisp; large text glides between pixels
  std::vector<GlyphQuad> quads;
  std::vector<AtlasPage*> pages;  // that the quads lie on, each once
};

struct LayoutData {
  std::string text;
  Font font;
  TextOptions options;
  std::shared_ptr<const FaceList> family;  // keeps the glyphs' faces alive

  Vec2 size;
  float baseline = 0;
  bool is_elided = false;
  bool splits_word = false;
  std::vector<TextCluster> clusters;
  std::vector<TextRow> rows;  // they point into `clusters`
  std::vector<Glyph> glyphs;  // points from the corner
  mutable PlacedGlyphs placed;
};

struct RowMetrics {
  float height;
  float baseline;
};
RowMetrics row_metrics(const FaceList& family, Font font);

// Fills in the lower half of `layout` from its upper half.
void break_into_rows(LayoutData& layout, const ShapedText& shaped, const ShapedText& ellipsis);

}  // namespace zov::gui
