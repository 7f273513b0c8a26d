// The overlay: the large window over the karaoke screen, in which songs and commands are chosen by keyboard.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "command/show_pass.h"

namespace zov::player {

class App;

enum class OverlayPage : std::uint8_t { songs, queue, commands, about, settings };

struct OverlayState {
  OverlayPage page = OverlayPage::songs;
  std::string query = {};  // what is sought, or the filter
  std::size_t selection = 0;
  bool follow_selection = true;       // the next frame scrolls to it
  std::uint8_t settings_section = 0;  // the section that the settings page shows

  void select(std::size_t row) {
    selection = row;
    follow_selection = true;
  }
};

// The command list and the settings, which show mode locks.
constexpr bool locked_in_show(OverlayPage page) {
  return page == OverlayPage::commands || page == OverlayPage::settings;
}

// The overlay's record: whether it is open, and on what.
struct OverlayWindow {
  std::optional<OverlayState> open;
};

// Closes the search box. For the queue it opens the stage's queue panel instead of the window. The command
// list and the settings, which show mode locks, are asked of `run_command`.
void open_overlay(App& app, OverlayPage page);
// Only in advanced mode.
void open_command_list(App& app, ShowPass);
void open_settings_page(App& app, ShowPass);

// Both switch the lyric search off, so that the next search begins with titles.
void turn_overlay_page(App& app, OverlayPage page);
// The settings page, on one of its sections, unless show mode refuses it.
void open_settings(App& app, std::uint8_t section = 0);
void close_overlay(App& app);

}  // namespace zov::player
