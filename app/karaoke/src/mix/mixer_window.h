// Whether the mixer is on screen. The full edition draws it; the lite player never opens it.
#pragma once

namespace zov::player {

class App;

struct MixerWindow {
  bool open = false;  // starts as the setting `mixer_keep` says
};

// Closes the overlay, so that the mixer is in front.
void open_mixer(App& app);
void close_mixer(App& app);
// Whether it is open afterwards.
bool toggle_mixer(App& app);

}  // namespace zov::player
