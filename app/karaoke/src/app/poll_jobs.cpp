#include "app/app.h"
#include "app/dialogs.h"
#include "app/life_cycle.h"
#include "app/toasts.h"

namespace zov::player {

void poll_jobs(App& app) {
  poll_dialog(app);
  expire_toasts(app.toasts, app.now);
}

}  // namespace zov::player
