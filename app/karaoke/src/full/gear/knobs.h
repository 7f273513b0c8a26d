// The control plate: an amp's front panel drawn from pictures, with a row of knobs, toggle switches and jewel
// lamps. Knobs write their values themselves; a switch or lamp only reports its click, which the caller
// applies.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "full/gear/gear_pictures.h"
#include "zov_gui/ui.h"

namespace zov::player::ui::knobs {

struct PlateControl {
  enum class Kind : std::uint8_t { knob, toggle, jewel };

  Kind kind = Kind::knob;
  bool on = false;         // a toggle's or a jewel's state
  std::string_view label;  // the caption, such as "GAIN"
  float* value = nullptr;  // what a knob edits; written only when the user turns it
  std::string_view unit;   // with its leading blank, as " dB"
  std::string_view hover;  // already translated
  float min = 0;
  float max = 10;
  float default_value = 0;
};

struct PlateResult {
  bool changed = false;                // a knob's value
  std::optional<std::size_t> clicked;  // the index of the toggle or jewel that was clicked
};

// Takes `width` points and as much height as the plate picture's shape gives (a square without it). Each
// control's id is made from `id` and its index.
PlateResult plate(gui::Ui& ui, const gear::GearPictures& pictures, gui::Id id, float width,
                  std::span<const PlateControl> controls);

// A knob's value as its bubble shows it: one decimal for a range of 20 or less, whole numbers above.
std::string plate_value_text(const PlateControl& control);
// Where a knob stands, 0 to 1: a value outside the range at its nearer end, one that is no number at 0.
float plate_position(float value, float min, float max);

// One centred caption, made smaller when it would be wider than `fit`.
void plate_text(const gui::Painter& painter, gui::Vec2 center, std::string_view text, float size,
                gui::Color color, float fit);

// Frame 0 points right; frames turn clockwise by 1/64 of a turn each, as the knob sheets are drawn.
int knob_frame(float position);

}  // namespace zov::player::ui::knobs
