// The slim vertical fader of an equaliser band: from -range to +range around a zero line.
#pragma once

#include <optional>

#include "zov_gui/ui.h"

namespace zov::player::ui {

struct ThinSlider {
  float width = 22;
  float height = 120;
  float range = 12;    // above 0
  bool active = true;  // the band is heard; otherwise its bar is dim
};

// The new value, while the user drags it or double-clicks it back to 0. A press jumps to the pointer, and
// a value within 0.4 of 0 becomes 0, so that the middle is easy to find. The pointer alone moves it: the
// keys stay with the window's shortcuts.
std::optional<float> thin_slider(gui::Ui& ui, float value, const ThinSlider& slider = {});

}  // namespace zov::player::ui
