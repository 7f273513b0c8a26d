// The language that `tr` and `trf` answer in. The translations are in assets/texts.
#pragma once

#include "config/language.h"

namespace zov::player {

// Each frame's logic does this from the setting; call it to have a change show within the frame.
void use_language(config::Lang language);

}  // namespace zov::player
