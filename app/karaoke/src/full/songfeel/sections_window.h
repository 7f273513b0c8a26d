// The sections of the song that is on, with their start times: the one that plays is lit, and a press jumps
// to one. Below them, where the song's sections, chords and mix came from.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "zov_gui/context.h"

namespace zov::player {
class App;
}

namespace zov::player::ui {

// "ท่อนร้อง 2": a known kind translated, another as it stands; n 0 shows no number.
std::string section_label(std::string_view kind, std::uint8_t n);

void sections_window(gui::Context& ctx, App& app);

}  // namespace zov::player::ui
