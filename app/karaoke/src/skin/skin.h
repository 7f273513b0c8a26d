// Which skin is in force.
#pragma once

#include "config/theme.h"

namespace zov::config {
struct Settings;
}

namespace zov::player {

struct Host;

// With `skin_auto` on, today's festival (on the host's clock); else the one chosen, else the one that the
// theme mode stands for.
config::Skin effective_skin(const config::Settings& settings, const Host& host);

namespace skin {

// The festivals' seven and the parade, which bring moving decorations.
constexpr bool is_decorated(config::Skin skin) {
  return skin >= config::Skin::new_year;
}
constexpr bool is_seasonal(config::Skin skin) {
  return is_decorated(skin) && skin != config::Skin::parade;
}

}  // namespace skin
}  // namespace zov::player
