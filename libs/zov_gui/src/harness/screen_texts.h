// Reads the texts of a finished frame, and picks the one that a test means.
#pragma once

#include "core/surface.h"

namespace zov::gui {

struct ScreenText {
  std::string text;
  Rect rect;
  Rect clip;
  std::size_t height = 0;  // of its layer in the stack
  bool is_tooltip = false;
  bool elided = false;
  bool splits_word = false;

  bool is_visible() const { return rect.intersect(clip).has_area(); }
};

// In paint order, with those that are scrolled out of view and the tooltips that are not showing.
std::vector<ScreenText> screen_texts(const Surface& surface);
// One line for each visible text, tooltip and marked place, in paint order, for a check outside the program:
// "text", "tooltip" or "mark", the rectangle's left, top, right and bottom in pixels, 1 when a layer above
// covers its centre and 0 otherwise, and the text or the mark's name, all between tabs.
std::string screen_list(const Surface& surface, float pixels_per_point);
std::optional<ScreenText> best_match(std::vector<ScreenText> texts, std::string_view wanted, int nth);

}  // namespace zov::gui
