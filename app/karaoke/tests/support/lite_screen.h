// The lite player with its main window, at the lite window's first size.
#pragma once

#include "support/test_screen.h"

namespace zov::player {

class LiteScreen : public TestScreen {
 public:
  explicit LiteScreen(const TestAppOptions& options = {}, gui::Vec2 size = {1024, 640});
};

}  // namespace zov::player
