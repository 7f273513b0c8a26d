// Which skin is in force.
#pragma once

#include "config/theme.h"

namespace zov::config {
struct Settings;
}

namespace zov::player {

// The one chosen, else the one that the theme mode stands for.
config::Skin effective_skin(const config::Settings& settings);

}  // namespace zov::player
