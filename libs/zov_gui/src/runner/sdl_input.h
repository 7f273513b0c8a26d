// SDL's events in the core's terms.
#pragma once

#include "runner/sdl.h"
#include "zov_gui/events.h"

namespace zov::gui {

// The SDL id of the window that an event is for, or 0.
std::uint32_t window_id_of(const SDL_Event& event);
// What is held once the event has come, followed from `before` through the keys' events: each tells the
// modifiers held after its key went down or up, Shift, Ctrl and Alt themselves among them.
Modifiers held_after(const SDL_Event& event, Modifiers before);
// A button's or the wheel's event carries `held`, the modifiers held when it came, which the frame that takes
// it may no longer see held.
void add_event(WindowInput& input, const SDL_Event& event, float pixels_per_point, Modifiers held);
Modifiers held_modifiers();

}  // namespace zov::gui
