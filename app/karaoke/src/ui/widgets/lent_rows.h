// Small controls that the phone remote's window and the show tools draw in their own windows. The host
// decides where each stands; the control draws itself and changes what it is given.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "config/lights.h"
#include "config/planner.h"
#include "zov_gui/containers.h"
#include "zov_gui/ui.h"

namespace zov::player::ui {

// Clears `open`. The hover text is "ปิด" unless another is given, translated by the caller.
bool window_close_button(gui::Ui& ui, bool& open, std::string_view tooltip = {});
// The LED sign's: closing its window leaves the sign on screen, and says so.
bool led_window_close(gui::Ui& ui, bool& open);

// The remote's badge, hovered.
void remote_badge_hover(gui::Ui& ui);
// The address to type into the phone, and a button that copies it.
void remote_address_row(gui::Ui& ui, std::string_view address);

// The perform banner's row, across all the width there is: show mode is on, and a button that ends it. True
// when that button was clicked; the banner ends show mode.
bool perform_banner_row(gui::Ui& ui);
// The set list's body, in a scroll area that leaves 90 points below it, but is never held under 300.
gui::Scrolled setlist_scroll(gui::Ui& ui, gui::Body body);

// "ปิด" (off) below 0.1 flashes a second, else the rate to a tenth and " /s".
std::string strobe_text(float rate);
// The entries of the light-kind drop-down. Choosing one sets `changed`.
void light_kind_menu(gui::Ui& ui, lights::FixtureKind& kind, bool& changed);

}  // namespace zov::player::ui

namespace zov::player::ui::planner {

// Books an empty job on `day` (a date key, as `planner::date_key` writes it) and marks the store as
// changed at `now`, so that it is saved. True when it was clicked.
bool add_job_button(gui::Ui& ui, zov::planner::Store& store, std::string_view day,
                    std::optional<double>& changed_at, double now);

// The job that the button books: its id is one more than both the counter and every id in use.
zov::planner::Job add_job(zov::planner::Store& store, std::string_view day);

}  // namespace zov::player::ui::planner
