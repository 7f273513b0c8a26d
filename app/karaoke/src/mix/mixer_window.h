// Whether the mixer is on screen. The full edition draws it; the lite player never opens it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "mix/mix_memory.h"

namespace zov::player {

class App;

struct MixerWindow {
  struct Place {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
  };

  bool open = false;  // starts as the setting `mixer_keep` says
  // Where the floating mixer was last drawn, in points; none while it is docked or not shown. The stage reads
  // the frame before's, and moves the lyrics below it.
  std::optional<Place> floating;
  // The editor of the master's effect chain, and the slot that it shows (0 to 9).
  bool fx_editor = false;
  std::uint8_t fx_slot = 0;
  // The EQ windows: the strip or group bus (0 to 5) that each shows, and the master EQ.
  std::optional<StripRef> strip_eq_window;
  std::optional<std::size_t> group_eq_window;
  bool master_eq_window = false;
  bool stems = false;  // the live stems window
};

// Closes the overlay and the sound window, so that the mixer is in front.
void open_mixer(App& app);
void close_mixer(App& app);
// Whether it is open afterwards.
bool toggle_mixer(App& app);

}  // namespace zov::player
