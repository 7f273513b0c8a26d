// Which of the sound windows are open: the sound window with its page, the microphone's and the output
// split's. The full player draws them; the lite player never opens them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "command/show_pass.h"

namespace zov::player {

class App;

enum class SoundPage : std::uint8_t { rack, channels, instruments, drums };

// The family shown when no family is chosen.
inline constexpr std::uint8_t no_family = 31;

// Lives only while the sound window is open; every opening starts afresh.
struct SoundPanelState {
  std::string search;       // of the instruments page
  std::uint8_t family = 0;  // General MIDI family 0..15 shown while the search is empty, or `no_family`
  SoundPage page = SoundPage::rack;
};

struct SoundWindows {
  std::optional<SoundPanelState> panel;  // the sound window
  bool mic = false;
  bool split = false;
};

// Refused in show mode, with a toast. Otherwise closes the search, the overlay and the mixer, and opens the
// sound window on its first page.
void open_sound_panel(App& app, ShowPass);
void close_sound_panel(App& app);

}  // namespace zov::player
