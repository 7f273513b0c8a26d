// What the search box's panels are made of. The stage shows through them, so their fills are translucent.
#pragma once

#include <span>

#include "search/song_text.h"
#include "zov_gui/ui.h"

namespace zov::player::ui {

gui::Color header_fill();
gui::Color band_fill();
gui::Stroke rule();

// Without a tooltip it is a plain label, and is never clicked. Both texts are translated already.
bool overlay_button(gui::Ui& ui, gui::Rect rect, std::string_view label, gui::Color color,
                    std::string_view tooltip);
// In the top right corner.
bool panel_close_button(gui::Ui& ui, gui::Rect panel);

float hint_rows_height(std::size_t rows);
// Labels and values, under a rule.
void paint_hint_rows(const gui::Painter& painter, gui::Rect rect, std::span<const SongInfoRow> rows);

inline constexpr float overlay_button_font = 14;

}  // namespace zov::player::ui
