#include "app/app.h"
#include "app/edition.h"
#include "app/life_cycle.h"
#include "config/settings.h"
#include "i18n/language.h"

namespace zov::player {

void logic(App& app, double now) {
  app.now = now;
  use_language(app.settings.language);
  poll_jobs(app);
  app.edition.logic(app);
}

}  // namespace zov::player
