// The lite player's main window: the stage or an open lite page, above the lite bar.
#pragma once

namespace zov::gui {
class Ui;
}

namespace zov::player {
class App;
}

namespace zov::player::lite {

void lite_bar_ui(App& app, gui::Ui& root);

}  // namespace zov::player::lite
