// Which of the main window's panels and floating windows are open.
#pragma once

#include <optional>

#include "search/overlay.h"

namespace zov::player {

struct Windows {
  std::optional<OverlayState> overlay;
};

}  // namespace zov::player
