// The LED sign's window: the text, kept texts, screens, place, mode, colour, speed and size.
#pragma once

namespace zov::gui {
class Context;
}

namespace zov::player {
class App;
}

namespace zov::player::ui::ledsign {

// While its flag is set. Closing it leaves the sign as it is.
void window(gui::Context& ctx, App& app);

}  // namespace zov::player::ui::ledsign
