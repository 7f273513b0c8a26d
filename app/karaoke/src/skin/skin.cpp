/*
 * Decides the skin by falling through the settings, with the first that applies winning.
 */
#include "skin/skin.h"

#include "config/settings.h"
#include "skin/calendar.h"

namespace zov::player {

config::Skin effective_skin(const config::Settings& settings, const Host& host) {
  using config::Skin;
  if (settings.skins.festivals) {
    if (const auto festival = skin::seasonal_for_date(skin::local_date(host))) return *festival;
  }
  if (settings.skins.skin) return *settings.skins.skin;
  if (settings.skins.theme == config::ThemeMode::dark) return Skin::modern;
  if (settings.skins.theme == config::ThemeMode::light) return Skin::light;
  // Colours still equal to a default CustomTheme mean that none were set, which gives classic.
  return settings.skins.theme_custom == config::CustomTheme{} ? Skin::classic : Skin::custom;
}

}  // namespace zov::player
