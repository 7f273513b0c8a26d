// The instrument tile at the head of a strip's detail, of the drum tuning view and of the effect chooser:
// the channel's instrument picture, then a title and a note.
#pragma once

#include <string_view>

#include "zov_gui/ui.h"

namespace zov::player::ui {

namespace style {
// A 72-point square with the picture of `icon` (from the instrument set; an empty backdrop for a name that it
// lacks), then `card_text`. Texts come translated. Not clickable.
void icon_button(gui::Ui& ui, std::string_view icon, std::string_view title, std::string_view subtitle);
}  // namespace style

namespace gear {
// A title at 17 points over a dim note at 12, which is left out when empty.
void card_text(gui::Ui& ui, std::string_view title, std::string_view note);
}  // namespace gear

}  // namespace zov::player::ui
