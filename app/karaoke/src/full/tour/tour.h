// The tour of the first start: seven steps over the dimmed window, each framing the control that it explains.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "zov_gui/ui.h"

namespace zov::player {
class App;
}

namespace zov::player::ui::tour {

enum class Focus : std::uint8_t { center, menu, search, transport, tools };

struct Step {
  Focus focus = Focus::center;
  std::optional<std::string_view> marked_entry;  // the label of the drawn menu's entry that is marked
  std::string_view title;                        // Thai
  std::string_view body;
};

inline constexpr int step_count = 7;
extern const std::array<Step, step_count> steps;

// What a button of the card asks for: 0 ends the tour, +1 and -1 move by a step.
using Action = std::optional<int>;

struct Card {
  gui::Rect screen;
  std::optional<gui::Rect> target;
  const Step& step;
  int index = 0;
  float bar_height = 74;
};

// Where the step frames the screen; nothing for a centred step.
std::optional<gui::Rect> target_of(Focus focus, gui::Rect screen);
// The card's rectangle, above, below or beside the target and inside the screen.
gui::Rect card_rect(const Card& card);

// Draws one frame of the tour into the area that holds it; gives the button that was pressed.
Action tour_window(gui::Ui& ui, const Card& card);

// Once a frame: the tour over every window, until it is done.
void window(gui::Context& ctx, App& app);
// While the tour shows it takes the keys; gives true then.
bool handle_keys(App& app, gui::Context& ctx);

// The drawn pictures and buttons of the card.
// The picture of the right-click menu is drawn from its own entries, so that it shows what the menu holds.
void menu_page(const gui::Painter& painter, gui::Rect rect, std::optional<std::string_view> marked_entry,
               double time);
void typing_page(const gui::Painter& painter, gui::Rect rect);
bool key_row(gui::Ui& ui, gui::Rect rect, std::string_view label, std::string_view hover, bool primary);

}  // namespace zov::player::ui::tour
