// What a screen shows badly: texts whose letters cross.
#pragma once

#include <string>
#include <vector>

#include "zov_gui/harness.h"

namespace zov::player {

// Pairs of different texts whose letters cross, as "one / other", among those lying wholly within `within`.
// A line's box has room above and below its letters, which neighbours may share.
std::vector<std::string> overlapping_texts(gui::Harness& screen, gui::Rect within = gui::Rect::everything());

}  // namespace zov::player
