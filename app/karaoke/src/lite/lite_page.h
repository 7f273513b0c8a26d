// The lite player's one page of help and settings: how to sing, updates, the language, the sound set and the
// even loudness of songs.
#pragma once

#include <string>
#include <string_view>

#include "lite/lite_ids.h"
#include "zov_gui/ui.h"

namespace zov::player {
class App;
}

namespace zov::player::lite {

// In a scroll area that fills the window above the bar. Its back button turns `page` to the stage.
void lite_page_ui(gui::Ui& ui, App& app, LitePage& page);

// A sound file as the list names it: its name without the last extension, and a pro bank by its brand.
std::string sound_set_label(std::string_view path);

}  // namespace zov::player::lite
