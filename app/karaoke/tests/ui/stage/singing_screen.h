// The main window, past its tour, with a song just started: its two lines are sung from 2 to 6 seconds.
#pragma once

#include "config/settings.h"
#include "flow/start_song.h"
#include "support/test_screen.h"
#include "synth/transport.h"

namespace zov::player {

struct SingingScreen : TestScreen {
  SingingScreen()
      : TestScreen({.settings = [](config::Settings& settings) { settings.ui.tour_done = true; }}) {
    start_song(*this, write_song("A1"));
    play_to(0.1);
  }

  void play_to(double seconds) {
    advance_until([&] { return song_position(app().synth) >= seconds; });
  }
  void pause() {
    screen().press(gui::Key::f6);
    advance(0.05);
  }
  bool shows(std::string_view text) {
    screen().settle();
    return screen().shows(text);
  }
};

}  // namespace zov::player
