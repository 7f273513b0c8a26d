// A text in the lyrics' face, with the outline and the colours that keep it readable on any background.
#pragma once

#include "ui/stage/lyric_palette.h"
#include "zov_gui/painter.h"

namespace zov::player::ui {

constexpr gui::Font lyrics_font(float size) {
  return {size, gui::Family::lyrics};
}

struct LyricText {
  gui::TextLayout layout;
  float size = 0;
  gui::Vec2 corner;

  // Shrunk, if it is too wide at that size. Its corner is left to the caller.
  static LyricText fitted(const gui::Painter& painter, std::string_view text, float size, float max_width);
  gui::Rect rect() const { return gui::Rect::sized(corner, layout.size()); }
};

// How far a text is sung, as two places on the screen. Infinite ones take in the marks that overhang its
// ends.
struct WipeEdges {
  float word = -gui::infinity;  // where the word being sung begins
  float tip = -gui::infinity;
};

inline constexpr WipeEdges all_sung{gui::infinity, gui::infinity};

// The outline or the borders, and over them the letters in their three colours. The sung borders reach to the
// wipe's tip.
void paint_lyric_text(const gui::Painter& painter, const LyricText& text, const LyricPalette& colors,
                      WipeEdges wipe = {}, float emphasis = 1);
// The two halves of that: the borders, sung left of `sung_to` (a place on the screen), or the soft outline;
void paint_lyric_outline(const gui::Painter& painter, const LyricText& text, const LyricPalette& colors,
                         float sung_to, float emphasis = 1);
// and the letters over them.
void paint_lyric_letters(const gui::Painter& painter, const LyricText& text, const LyricPalette& colors,
                         WipeEdges wipe, float emphasis = 1);
// A song's title on its card, all sung: its soft outline is the outline colour itself, where a line's is
// taken some way towards the shade.
void paint_title_text(const gui::Painter& painter, const LyricText& text, const LyricPalette& colors);

}  // namespace zov::player::ui
