// SDL's events in the core's terms.
#pragma once

#include "runner/sdl.h"
#include "zov_gui/events.h"

namespace zov::gui {

// The SDL id of the window that an event is for, or 0.
std::uint32_t window_id_of(const SDL_Event& event);
void add_event(WindowInput& input, const SDL_Event& event, float pixels_per_point);
Modifiers held_modifiers();

}  // namespace zov::gui
