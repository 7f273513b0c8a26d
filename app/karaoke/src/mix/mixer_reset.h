// The mixer's "reset to defaults": every strip, group, send and master effect, the music style's presets,
// the room, the drum preset, the stage placement, the locks of sounds, the drum tuning and the master level.
#pragma once

#include "command/show_pass.h"

namespace zov::player {

class App;

// At once, without asking. A mix locked to a song stays stored.
void reset_mixer(App& app, ShowPass);

}  // namespace zov::player
