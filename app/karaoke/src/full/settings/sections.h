// The sections of the settings page, each a column of cards.
#pragma once

#include "zov_gui/ui.h"

namespace zov::player {
class App;
}

namespace zov::player::ui::settings {

void general_section(gui::Ui& ui, App& app);
void library_section(gui::Ui& ui, App& app);
void audio_section(gui::Ui& ui, App& app);
void lyrics_section(gui::Ui& ui, App& app);
void background_section(gui::Ui& ui, App& app);
void display_section(gui::Ui& ui, App& app);
void shortcuts_section(gui::Ui& ui, App& app);
void data_files_section(gui::Ui& ui, App& app);
void reset_section(gui::Ui& ui, App& app);

// Device lists that were found empty are listed again when the audio section next opens.
void forget_empty_devices(gui::Context& ctx);

}  // namespace zov::player::ui::settings
