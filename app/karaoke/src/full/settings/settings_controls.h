// What every card of the settings window is drawn with: its frame and headings, the row of a setting, the
// choice buttons, the colour choice and the small note lines. Texts are given in Thai and translated here.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "zov_gui/ui.h"

namespace zov::player::ui::settings {

// A card of a section, and the 8 points under it.
void card(gui::Ui& ui, gui::Body body);
// The accent bar, the icon and the title over a faint rule, with the hint under them when there is one.
void card_header(gui::Ui& ui, std::string_view icon, std::string_view title, std::string_view hint = {});
// A title in the accent colour over its text, inside a card.
void sub_heading(gui::Ui& ui, std::string_view title, std::string_view text);
// Between the cards of a section.
void small_heading(gui::Ui& ui, std::string_view text);
// The title that opens a section, over its description.
void section_heading(gui::Ui& ui, std::string_view title, std::string_view description);
// A small dim line.
void note(gui::Ui& ui, std::string_view text, float size = 12);

// The label and its description on the left, the control on the right. A row that is not enabled is greyed.
void setting_row(gui::Ui& ui, std::string_view label, std::string_view description, gui::Body control,
                 bool enabled = true);
// A row with a switch. True when it was flipped.
bool switch_row(gui::Ui& ui, std::string_view label, std::string_view description, bool& on,
                std::string_view hover = {});

// 84 × 30, green while selected. True when clicked.
bool choice_button(gui::Ui& ui, std::string_view text, bool selected, std::string_view hover);
// A chip, green while selected. True when clicked.
bool toggle_chip(gui::Ui& ui, bool selected, std::string_view text, std::string_view hover);
// A large button of the library: filled with the accent, or outlined in it, or in the danger colour.
enum class Tone : std::uint8_t { accent, plain, danger, danger_fill };
bool big_button(gui::Ui& ui, std::string_view text, Tone tone, bool enabled, std::string_view hover = {},
                gui::Vec2 min_size = {250, 40});
// A button with an icon only, found by its hover text.
bool icon_button(gui::Ui& ui, std::string_view icon, std::string_view hover, bool enabled = true);

using Rgb = std::array<std::uint8_t, 3>;
// The colour button and the list of named colours, under its own id. True when either changed it.
bool colour_choice(gui::Ui& ui, std::string_view id, Rgb& rgb);

// A dot of radius 4 and a 12-point line: red text when the dot is the danger colour, else dim.
void note_line(gui::Ui& ui, std::string_view text, gui::Color dot);
// One line, cut to the width, whole on hover. Not translated.
void clipped_text(gui::Ui& ui, std::string_view text);
// The count of songs, large, over "เพลงทั้งหมด".
void song_count_card(gui::Ui& ui, std::size_t count);

// A line painted smaller when it would not fit in `room`, so that a narrow tile shows the whole of it.
void fitted_text(const gui::Painter& painter, gui::Vec2 left_center, std::string_view text, float size,
                 float room, gui::Color color);

// The green of a chosen choice, readable on the palette.
gui::Color chosen_text();

}  // namespace zov::player::ui::settings
