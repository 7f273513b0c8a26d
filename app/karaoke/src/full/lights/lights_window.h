// The stage lights' window: the switch and blackout, the preview of every fixture, colour, effect, tempo
// and strobe, the fixtures with their channels, and the Art-Net address.
#pragma once

#include <string_view>

namespace zov::gui {
class Context;
class Ui;
}  // namespace zov::gui

namespace zov::player {
class App;
}

namespace zov::player::ui::stage_lights {

// A chip of the lights' window: 13.5 pt text, at least `min_width` by 28. True when clicked.
bool chip_button(gui::Ui& ui, std::string_view text, bool selected, std::string_view tooltip,
                 float min_width);

// While its flag is set.
void window(gui::Context& ctx, App& app);

}  // namespace zov::player::ui::stage_lights
