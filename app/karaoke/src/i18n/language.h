// The language that `tr` and `trf` answer in. The translations are in assets/texts.
#pragma once

#include "config/language.h"

namespace zov::player {

// Each frame's logic does this from the setting; call it to have a change show within the frame.
void use_language(config::Lang language);

// Whether the Lao texts are written with their marks on the shifted forms (`lao_marks_to_pua`), as they are
// when the Lao face that draws them has those forms; else the shaper places the marks. From the next
// `use_language` on.
void shift_lao_marks(bool shifted);

}  // namespace zov::player
