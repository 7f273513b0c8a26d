#include "skin/skin.h"

#include "config/settings.h"

namespace zov::player {

config::Skin effective_skin(const config::Settings& settings) {
  using config::Skin;
  if (settings.skin) return *settings.skin;
  if (settings.theme == config::ThemeMode::dark) return Skin::modern;
  if (settings.theme == config::ThemeMode::light) return Skin::light;
  return settings.theme_custom == config::CustomTheme{} ? Skin::classic : Skin::custom;
}

}  // namespace zov::player
