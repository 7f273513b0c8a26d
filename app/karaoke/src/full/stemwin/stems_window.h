// The live stems window: whether the song's recorded layers play and why not, the switch of all live audio,
// the original vocal, and each layer on or off with its level. It works on the engine's stem state and sends
// each change at once; nothing of it is saved.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "zov_gui/ui.h"

namespace zov::player {
class App;
}

namespace zov::player::ui::stemwin {

// Shown while its flag is set and no painted song is current.
void stems_window(gui::Context& ctx, App& app);
void window_body(gui::Ui& ui, App& app);

// The one line that tells what the live audio does now, translated.
std::string status_line(const App& app);

// A switch at least 64 x 28 points, lit while on. The label comes translated; the hover text is translated
// here.
bool toggle_button(gui::Ui& ui, bool on, std::string_view label, std::string_view hover);

// A stem's name, and under it the MIDI channel that it stands in for, counted from 1, or that it plays on
// top.
void stem_caption(gui::Ui& ui, std::string_view name, std::optional<std::uint8_t> channel);

}  // namespace zov::player::ui::stemwin
