// Whether the mixer is on screen. The full edition draws it; the lite player never opens it.
#pragma once

#include <cstdint>

namespace zov::player {

class App;

struct MixerWindow {
  bool open = false;  // starts as the setting `mixer_keep` says
  // The editor of the master's effect chain, and the slot that it shows (0 to 9).
  bool fx_editor = false;
  std::uint8_t fx_slot = 0;
};

// Closes the overlay, so that the mixer is in front.
void open_mixer(App& app);
void close_mixer(App& app);
// Whether it is open afterwards.
bool toggle_mixer(App& app);

}  // namespace zov::player
