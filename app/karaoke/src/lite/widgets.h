// The lite screens' own buttons and headings, so that every one has the same size and colours, and the page
// that is open.
#pragma once

#include <string_view>

#include "lite/lite_ids.h"
#include "zov_gui/ui.h"

namespace zov::player::lite {

// A big button: the Thai label, translated, in bold. A selected one is light green whatever the skin.
// `scale` shrinks its label and least width together, for a row that must fit a narrow window.
bool lite_big_button(gui::Ui& ui, std::string_view thai_label, std::string_view thai_hover, bool selected,
                     bool enabled, float scale = 1);
// A smaller button for lists. The label is shown as given; the hover text is translated.
bool lite_list_button(gui::Ui& ui, std::string_view label, std::string_view thai_hover);
// A page's title, translated, with space above and below.
void lite_heading(gui::Ui& ui, std::string_view thai);

// The stage until another page is stored.
LitePage lite_page_open(gui::Context& ctx);
void lite_page_open(gui::Context& ctx, LitePage page);

// What the big and list buttons share with other lite controls.
namespace look {

inline constexpr float big_label_size = 22;
inline constexpr gui::Vec2 big_min_size{104, 64};
inline constexpr float big_radius = 12;
inline constexpr float list_label_size = 18;
inline constexpr gui::Vec2 list_min_size{120, 40};
inline constexpr float list_radius = 8;
inline constexpr float border_width = 1.5f;

inline constexpr gui::Color chosen_fill = gui::Color::rgb(140, 224, 154);
inline constexpr gui::Color chosen_text = gui::Color::rgb(16, 32, 20);

// The palette's colours, or the lite screens' own where a skin leaves one unset.
gui::Color text();
gui::Color dim();
gui::Color raised();
gui::Color line();
gui::Color highlight();
gui::Color sung();
gui::Color danger();

}  // namespace look
}  // namespace zov::player::lite
