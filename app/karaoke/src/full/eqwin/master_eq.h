// The master EQ: 48 fixed bands over the player's whole output, 24 to a page, each with its gain on a graph
// and its Q in a field below. It edits the settings' band lists and hands the whole set to the engine.
#pragma once

#include <string>

#include "app/app.h"
#include "ui/kit.h"

namespace zov::player::ui::eqwin {

// Draws nothing while the window is closed.
void show_window(gui::Context& ctx, App& app);
// The header, the graph, the frequency and Q rows and the hint; it sends once when anything changed.
void window_body(App& app, gui::Ui& ui);

// "20", "900", "1.0k", "12.5k": whole hertz on the low page, kilohertz on the other.
std::string band_label(std::size_t band);
// A dragged gain: within ±10 dB, to the nearest 0.5 dB.
float dragged_gain(float fraction_above_middle);

}  // namespace zov::player::ui::eqwin
