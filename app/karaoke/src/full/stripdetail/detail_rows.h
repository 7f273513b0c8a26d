// The rows that the strip and the bus detail windows share: level and pan, and the EQ switch with the way
// into the EQ window.
#pragma once

#include <string_view>

#include "zov_gui/ui.h"
#include "zov_synth/params.h"

namespace zov::player::ui::stripdetail {

// Two grid rows: the level offset in dB, and the pan offset over the song's own pan, each with a reset.
void strip_sound_rows(gui::Ui& ui, float& gain_db, float& pan, float song_pan);

// The EQ chip, which flips `eq_off`, and the button that opens the EQ window; true when it was clicked.
bool eq_switch_row(gui::Ui& ui, synth::StripParams& eq, std::string_view chip_hover,
                   std::string_view button_hover);

// The tallest that a detail window's scroll area grows: the screen less `margin`, at least 200 points.
float scroll_height(const gui::Context& ctx, float margin);

// A button with an icon and a translated text, as the detail windows draw theirs.
gui::Response detail_button(gui::Ui& ui, std::string_view glyph, std::string_view text,
                            std::string_view hover, bool enabled = true);

}  // namespace zov::player::ui::stripdetail
