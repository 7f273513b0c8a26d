// Which of the song's small windows are open: how it is played, its sections and its singers. The menus
// flip these in both editions; the full player draws the windows.
#pragma once

namespace zov::player {

struct FeelWindows {
  bool human = false;
  bool sections = false;
  bool parts = false;
};

}  // namespace zov::player
