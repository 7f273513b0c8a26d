// The mouse cursors, made when first shown.
#pragma once

#include <map>

#include "runner/sdl.h"
#include "zov_gui/fonts.h"
#include "zov_gui/output.h"

namespace zov::gui {

class Cursors {
 public:
  void show(Cursor cursor, Fonts& fonts, float display_scale);

 private:
  Cursor shown_ = Cursor::arrow;
  std::map<Cursor, Sdl<SDL_Cursor>> made_;
};

}  // namespace zov::gui
