// The festival skins' own pictures, shown instead of the chosen background on the festival's days.
#pragma once

#include <string_view>

#include "config/background.h"
#include "config/theme.h"

namespace zov::config {
struct Settings;
}

namespace zov::player {
struct Host;
}

namespace zov::player::skin {

// The folder of a festival's pictures under "background/skins"; empty for any other skin.
std::string_view festival_folder(config::Skin skin);

// The chosen background, or, while a festival's skin is in force with its pictures on, a copy that shows the
// festival's folder. Each festival's folder is looked at once in a run, and what was found is kept.
config::Background background_pictures(const config::Settings& settings, const Host& host);

}  // namespace zov::player::skin
