// One insert drawn as real gear: a stomp box with its knobs, check lamp and footswitch, or a rack panel
// with a row of round knobs and a lamp. Amps and the cabinet are amp-style panels; on drum and other
// channels every effect but the drive pedals is a plain panel.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "gear/insert_catalogue.h"
#include "zov_gui/ui.h"
#include "zov_synth/params.h"

namespace zov::player::ui::gear {

using player::gear::InsertFamily;

enum class Presentation : std::uint8_t { pedal, amp_panel, plain_panel };

Presentation presentation_of(synth::InsertKind kind, InsertFamily family);

struct PedalFace {
  std::string_view picture;
  gui::Color body;
  std::string_view title;  // fixed English, as printed on the box
  std::string_view code;
  float knob_size;  // k: a knob's diameter is 2.8 k units
  float spacing;    // sp: units between knob centres
};

// For the kinds that can be a pedal; nothing for the amps, the cabinet and the punch.
std::optional<PedalFace> pedal_face(synth::InsertKind kind);
// Dark on a light box, light on a dark one.
gui::Color pedal_text_color(gui::Color body);

// The value under a knob, by its unit: "+3.0 dB", "6.0 kHz", "0.80 Hz", "2x12".
std::string pedal_value_text(std::string_view unit, float min, float value);
// The hover help of a knob by its name, translated; empty for a name without one.
std::string_view knob_help(std::string_view name);
// Where a knob stands, 0 to 1: by ratio for a frequency or time that spans more than 8 to 1, else evenly.
float knob_position(std::string_view unit, float min, float max, float value);
float knob_value(std::string_view unit, float min, float max, float position);

// The maker's wave and name, starting at (x, y).
void brand_mark(const gui::Painter& painter, gui::Vec2 at, gui::Color color);

// Draws `slot` and lets the user turn its knobs and step on it. `accent` colours a plain panel. Returns
// whether a value or the on state changed. The knobs' ids come from `id`.
bool pedalboard(gui::Ui& ui, gui::Id id, synth::InsertParams& slot, gui::Color accent, InsertFamily family);

}  // namespace zov::player::ui::gear
