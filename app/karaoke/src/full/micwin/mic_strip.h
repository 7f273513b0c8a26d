// The two live inputs' strips: the singing microphone and a plugged-in instrument.
#pragma once

#include "zov_gui/ui.h"

namespace zov::player {
class App;
}

namespace zov::synth {
struct MicShared;
}

namespace zov::player::ui::micwin {

// True when a value of the strip or of the microphone's settings changed.
bool strip_panel(gui::Ui& ui, App& app, std::size_t strip);

// The section bodies; each sets `changed` on every change.
void eq_section(gui::Ui& ui, bool& changed, synth::MicShared& mic, std::size_t strip);
void effects_section(gui::Ui& ui, bool& changed, synth::MicShared& mic, std::size_t strip);
void tune_section(gui::Ui& ui, bool& changed, synth::MicShared& mic, const App& app);

// Every value of the strip back to its default, but whether it is on, its input channel and its latency.
void reset_strip(synth::MicShared& mic, std::size_t strip);
// A voice preset, over the singing strip's base.
void apply_quick_preset(synth::MicShared& mic, std::size_t preset);

}  // namespace zov::player::ui::micwin
