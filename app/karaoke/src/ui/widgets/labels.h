// Headings and small rows of text.
#pragma once

#include <string>

#include "zov_gui/ui.h"

namespace zov::songdb {
struct Song;
}

namespace zov::player::ui {

// An icon and a text, as the caption of a button or a heading.
std::string with_icon(std::string_view icon, std::string_view text);
// A key's name with its arrows taken from the icon font.
std::string key_text(std::string_view keys);

gui::Response dim_label(gui::Ui& ui, std::string_view text);
// An accent bar, an icon and a title, over a rule.
void section_row(gui::Ui& ui, std::string_view icon, std::string_view title);
void label_value_row(gui::Ui& ui, std::string_view label, std::string_view value);
// Title, artist, code, key and file.
void song_tooltip_rows(gui::Ui& ui, const songdb::Song& song);

// A sample lyric line, wiped from 0 to 1.
void preview_card(const gui::Painter& painter, gui::Vec2 center, std::string_view text, float size,
                  float wipe, float opacity = 1);

}  // namespace zov::player::ui
