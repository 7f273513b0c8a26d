/*
 * Gathers the boxes of the texts inside the area, then compares each pair once, with the boxes
 * trimmed towards the letters' height.
 */
#include "support/text_overlaps.h"

#include <map>

namespace zov::player {

std::vector<std::string> overlapping_texts(gui::Harness& screen, gui::Rect within) {
  std::vector<std::pair<std::string, gui::Rect>> boxes;
  std::map<std::string, int> seen;
  for (const std::string& text : screen.texts()) {
    // A text shown twice is looked up as number 0 and then 1, so each showing gets its own box.
    if (const auto rect = screen.find({text, seen[text]++}); rect && within.contains(*rect))
      boxes.emplace_back(text, *rect);
  }
  std::vector<std::string> found;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      if (boxes[i].first == boxes[j].first) continue;
      const auto letters = [](gui::Rect box) { return box.shrink({1, 0.35f * box.height()}); };
      if (letters(boxes[i].second).intersects(letters(boxes[j].second))) {
        found.push_back(boxes[i].first + " / " + boxes[j].first);
      }
    }
  }
  return found;
}

}  // namespace zov::player
