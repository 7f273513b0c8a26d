#include "full/full_edition.h"

namespace zov::player {

void FullEdition::use_sound_file(App&, const std::string&) {}

void FullEdition::layout(App&, gui::Ui&) {}

}  // namespace zov::player
