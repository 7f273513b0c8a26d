/*
 * Lists the texts that a surface has painted, with their places, and picks one by its wording.
 * screen_texts walks the layers in the order of their entries and gives each text its layer's
 * height, which best_match then uses to prefer the upper layers. screen_list walks the same
 * entries on its own and leaves out what is clipped away. Layers of tooltip order stand apart:
 * they get height 0 in the one and cover nothing in the other.
 */
#include "harness/screen_texts.h"

#include <fmt/format.h>

#include <algorithm>
#include <tuple>

#include "zov_base/text.h"

namespace zov::gui {
namespace {

// A text with an outline or a shadow is painted several times, a few points apart.
bool repeats(const ScreenText& last, const DrawList::PaintedText& painted) {
  // The first copy's rectangle stands for the rest, so two equal captions side by side remain two.
  return last.text == painted.text && last.rect.contains(painted.rect.center());
}

// A tooltip is clipped like the hit that has its id. Without such a hit it counts as not clipped
// at all.
Rect clip_of(const Surface& surface, const TooltipText& tooltip) {
  const auto& hits = surface.interaction.hits();
  const auto hit = std::ranges::find(hits, tooltip.id, &Hit::id);
  return hit != hits.end() ? hit->clip : Rect::everything();
}

// Lower is better. An icon before a caption still leaves it a whole match.
int rank_of(const ScreenText& found, std::string_view wanted) {
  const std::string padded = ' ' + std::string(wanted);
  // Icons from U+E000 to U+EFFF start with the byte EE in UTF-8 and take three bytes, so the
  // search starts at 3. With "Save" wanted, an icon and " Save" match, as the first non-blank is
  // at 4 and 8 - 4 is 4. An icon and " Do Save" do not, as 11 - 4 is 7.
  const bool after_icon = found.text.starts_with('\xEE') && found.text.ends_with(padded) &&
                          found.text.find_first_not_of(' ', 3) == found.text.size() - wanted.size();
  const bool whole = found.text == wanted || after_icon;
  // A whole caption gives 0, a whole tooltip 1, part of a caption 2 and part of a tooltip 3.
  return (whole ? 0 : 2) + (found.is_tooltip ? 1 : 0);
}

}  // namespace

std::vector<ScreenText> screen_texts(const Surface& surface) {
  std::vector<ScreenText> texts;
  std::size_t height = 0;
  for (const LayerStack::Entry& entry : surface.layers.entries()) {
    // What a showing tooltip says is listed, but is the last thing a test wants to click.
    const std::size_t rank = entry.layer.order == Order::tooltip ? 0 : ++height;
    for (const DrawList::PaintedText& painted : entry.drawing.texts()) {
      if (!texts.empty() && texts.back().height == rank && repeats(texts.back(), painted)) continue;
      texts.push_back({std::string(painted.text), painted.rect, painted.clip, rank, false, painted.elided,
                       painted.splits_word});
    }
    for (const TooltipText& tooltip : surface.tooltip_texts) {
      if (tooltip.layer == entry.layer)
        texts.push_back({tooltip.text, tooltip.rect, clip_of(surface, tooltip), rank, true});
    }
  }
  return texts;
}

std::string screen_list(const Surface& surface, float pixels_per_point) {
  const auto& entries = surface.layers.entries();
  const auto covered = [&](auto below, Vec2 point) {
    return std::any_of(std::next(below), entries.end(), [&](const LayerStack::Entry& above) {
      return above.layer.order != Order::tooltip && above.now && above.now->rect.contains(point);
    });
  };
  std::string list;
  const auto line = [&](std::string_view kind, Rect rect, bool under, std::string_view text) {
    const Rect pixels{rect.min * pixels_per_point, rect.max * pixels_per_point};
    list += fmt::format("{}\t{:.0f}\t{:.0f}\t{:.0f}\t{:.0f}\t{}\t{}\n", kind, pixels.left(), pixels.top(),
                        pixels.right(), pixels.bottom(), under ? 1 : 0, text);
  };
  for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
    for (const DrawList::PaintedText& painted : entry->drawing.texts()) {
      const Rect shown = painted.rect.intersect(painted.clip);
      if (shown.has_area()) line("text", shown, covered(entry, shown.center()), painted.text);
    }
    for (const TooltipText& tooltip : surface.tooltip_texts) {
      const Rect shown = tooltip.rect.intersect(clip_of(surface, tooltip));
      if (tooltip.layer == entry->layer && shown.has_area())
        line("tooltip", shown, covered(entry, shown.center()), tooltip.text);
    }
    // Marks are written unclipped, even where nothing of them shows.
    for (const MarkedPlace& mark : surface.marks) {
      if (mark.layer == entry->layer) line("mark", mark.rect, covered(entry, mark.rect.center()), mark.name);
    }
  }
  return list;
}

std::optional<ScreenText> best_match(std::vector<ScreenText> texts, std::string_view wanted, int nth) {
  std::erase_if(texts, [&](const ScreenText& found) { return !contains(found.text, wanted); });
  const auto order = [&](const ScreenText& found) {
    // Flipping the bits of the unsigned height reverses its order, so 3 sorts before 1. Height 0
    // goes last, however well its text matches.
    return std::tuple(found.height == 0, rank_of(found, wanted), ~found.height);
  };
  std::ranges::stable_sort(texts, {}, order);
  if (nth < 0 || nth >= std::ssize(texts)) return std::nullopt;
  return texts[nth];
}

}  // namespace zov::gui
