#include "skin/skin.h"

#include "config/settings.h"
#include "skin/calendar.h"

namespace zov::player {

config::Skin effective_skin(const config::Settings& settings, const Host& host) {
  using config::Skin;
  if (settings.skin_auto) {
    if (const auto festival = skin::seasonal_for_date(skin::local_date(host))) return *festival;
  }
  if (settings.skin) return *settings.skin;
  if (settings.theme == config::ThemeMode::dark) return Skin::modern;
  if (settings.theme == config::ThemeMode::light) return Skin::light;
  return settings.theme_custom == config::CustomTheme{} ? Skin::classic : Skin::custom;
}

}  // namespace zov::player
