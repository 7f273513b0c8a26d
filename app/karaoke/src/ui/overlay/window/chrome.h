// What every page of the overlay has round it: the header that it is dragged by, rules, and the footer.
#pragma once

#include "search/overlay.h"
#include "ui/overlay/hints.h"
#include "ui/overlay/window/outcome.h"
#include "zov_gui/ui.h"

namespace zov::player::ui {

// Takes a strip as wide as the window, and a rule under it.
gui::Rect take_band(gui::Ui& ui, float height);

// Songs and queue are two tabs of one header; the other pages have a title.
CommandOutcome overlay_header(gui::Ui& ui, const App& app, OverlayPage page, gui::Id popup);
void overlay_footer(gui::Ui& ui, std::span<const KeyHint> hints);

constexpr bool is_tab(OverlayPage page) {
  return page == OverlayPage::songs || page == OverlayPage::queue;
}

constexpr CommandOutcome to_other_tab(OverlayPage page) {
  return page == OverlayPage::songs ? CommandOutcome::queue_page : CommandOutcome::search_page;
}

}  // namespace zov::player::ui
