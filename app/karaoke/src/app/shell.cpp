#include "app/shell.h"

#include "app/app.h"
#include "app/toasts.h"
#include "config/settings.h"

namespace zov::player {

void notify_locked(App& app) {
  notify_error(app, "โหมดแสดงเปิดอยู่ — ปุ่มนี้ถูกล็อกไว้ ปลดล็อกโดยกดปุ่มบนจอค้างไว้");
}

bool draws_lightly(const App& app) {
  return app.settings.lowspec || app.shell.software_renderer;
}

}  // namespace zov::player
