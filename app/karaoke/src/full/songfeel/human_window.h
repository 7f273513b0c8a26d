// How much each family of instruments in a MIDI song is played like a person: seven amounts, quick
// settings and band presets. Every committed change re-times the song that is loaded.
#pragma once

#include <array>
#include <cstdint>

#include "zov_gui/context.h"

namespace zov::config {
struct Settings;
}

namespace zov::player {
class App;
}

namespace zov::player::ui {

// Guitar, bass, keys, drums, strings, winds and synth, as percentages.
using HumanPercents = std::array<std::uint8_t, 7>;

HumanPercents human_percents(const config::Settings& settings);
void set_human_percents(config::Settings& settings, const HumanPercents& percents);

void human_window(gui::Context& ctx, App& app);

}  // namespace zov::player::ui
