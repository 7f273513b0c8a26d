// The intermission button's menu: what the background music holds and plays, where more of it comes from,
// and how loud it is.
#pragma once

namespace zov::gui {
class Ui;
}

namespace zov::player {
class App;
}

namespace zov::player::ui::bar {

void intermission_menu(gui::Ui& menu, App& app);

}  // namespace zov::player::ui::bar
