// The small controls of the microphone window: chips, switches, sections and slider rows.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "sound/slider_text.h"
#include "zov_gui/ui.h"
#include "zov_synth/mic/mic_params.h"

namespace zov::synth {
struct MicShared;
}

namespace zov::player::ui::micwin {

inline constexpr gui::Color green = gui::Color::rgb(46, 213, 115);

// Texts are translated by the caller. A width or height of 0 fits the text.
bool chip(gui::Ui& ui, bool selected, std::string_view text, std::string_view tooltip, float min_width = 0,
          float min_height = 0);
// The same look; it translates both texts itself.
bool switch_button(gui::Ui& ui, bool lit, std::string_view text, std::string_view tooltip);

// A section that folds, open at first, under a title led by a dot in each colour.
void section(gui::Ui& ui, gui::Id id, std::string_view title, std::span<const gui::Color> dots,
             gui::Body body);

// How a slider row shows its value.
struct SliderText {
  std::string (*format)(float);
  SliderUnit unit;
};

inline constexpr SliderText percent_text{slider_format_percent, SliderUnit::percent};

// A label, a slider and the value's text, which can be typed over. True when the value changed.
bool slider_row(gui::Ui& ui, std::string_view label, std::string_view tooltip, float& value, float min,
                float max, SliderText text, std::optional<gui::Color> accent = {});

// A slider row on one value of a strip, shown as a percentage, written through the block's setter.
bool param_slider(gui::Ui& ui, synth::MicShared& mic, std::size_t strip, synth::MicParam which,
                  std::string_view label, std::string_view tooltip);

// The level meter's scale: -48 dBFS is empty and +6 full.
float meter_fraction(float level);
// The equaliser's hint, in the interface language.
std::string eq_hint();
void paint_level(const gui::Painter& painter, gui::Rect bar, float level);

}  // namespace zov::player::ui::micwin
