#include "app/app.h"
#include "app/life_cycle.h"
#include "app/toasts.h"
#include "config/settings_file.h"
#include "library/library_steps.h"
#include "zov_i18n/tr.h"

namespace zov::player {

void save(App& app) {
  if (app.settings_file.was_reset()) return;
  if (const auto saved = app.settings_file.save(app.settings); !saved) {
    report_error(app, trf("บันทึกการตั้งค่าไม่ได้: {}", saved.error().message));
  }
  flush_library(app);
}

}  // namespace zov::player
