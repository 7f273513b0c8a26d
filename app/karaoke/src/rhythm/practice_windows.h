// Which of the practice windows are open. The keys and the menus flip these; the full player draws the
// windows, and the lite player has none.
#pragma once

namespace zov::player {

struct PracticeWindows {
  bool rhythm = false;
  bool pads = false;
  bool pads_keys_always = false;  // the letters play the pads wherever the pointer is
};

}  // namespace zov::player
