// The strip EQ and group EQ windows: each holds the EQ editor of the strip or bus that the mixer named.
#pragma once

#include "app/app.h"
#include "zov_gui/context.h"

namespace zov::player::ui::stripeq {

// Each draws nothing while its window is closed.
void show_strip_window(gui::Context& ctx, App& app);
void show_group_window(gui::Context& ctx, App& app);

}  // namespace zov::player::ui::stripeq
