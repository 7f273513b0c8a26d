// Choosing an opaque colour.
#pragma once

#include "zov_gui/ui.h"

namespace zov::gui {

// A square for saturation and value, a strip for hue, and the three channels as numbers.
Response color_picker(Ui& ui, Color& color);
// A swatch that opens the picker.
Response color_button(Ui& ui, Color& color);
Response color_button(Ui& ui, std::array<std::uint8_t, 3>& rgb);

}  // namespace zov::gui
