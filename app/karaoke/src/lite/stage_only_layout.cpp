// The stage alone, until the lite bar and pages draw the window.
#include "app/app.h"
#include "lite/lite_layout.h"
#include "ui/background/backdrop.h"
#include "ui/root/toast_stack.h"
#include "ui/stage/stage.h"
#include "zov_gui/ui.h"

namespace zov::player::lite {

void lite_bar_ui(App& app, gui::Ui& root) {
  gui::Context& ctx = root.ctx();
  ui::paint_backdrop(ctx, root.painter(), root.max_rect(), app);
  root.central_panel([&](gui::Ui& stage) { ui::karaoke_screen(stage, app); });
  ui::toast_stack(ctx, app);
}

}  // namespace zov::player::lite
