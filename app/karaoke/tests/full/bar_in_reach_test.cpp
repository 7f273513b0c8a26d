// In front of a room a show must always be stoppable: on the smallest window, no window at its first place
// lies over the bar's Play and Stop.
#include <gtest/gtest.h>

#include <functional>

#include "app/shell.h"
#include "config/settings.h"
#include "flow/medley.h"
#include "flow/start_song.h"
#include "lights/lights_state.h"
#include "media/media.h"
#include "mix/mixer_window.h"
#include "planner/planner.h"
#include "remote/remote_server.h"
#include "rhythm/practice_windows.h"
#include "setlist/set_list_panel.h"
#include "sound/sound_windows.h"
#include "support/test_screen.h"
#include "synth/transport.h"
#include "zov_i18n/tr.h"

namespace zov::player {
namespace {

// One case of the test: how to open a window in a running player, and the name that marks it in
// failure messages and screenshot files.
struct Opening {
  const char* window;
  std::function<void(App&)> open;
};

const Opening openings[] = {
    {"drum rhythms", [](App& app) { app.practice.rhythm = true; }},
    {"drum pads", [](App& app) { app.practice.pads = true; }},
    {"instrument notes", [](App& app) { app.practice.notes = true; }},
    {"mini games", [](App& app) { app.practice.games = true; }},
    {"microphone", [](App& app) { app.sound_windows.mic = true; }},
    {"output split", [](App& app) { app.sound_windows.split = true; }},
    {"stage lights", [](App& app) { app.lights.window_open = true; }},
    {"LED sign", [](App& app) { app.shell.led_window_open = true; }},
    {"medley", [](App& app) { app.medley.window_open = true; }},
    {"set lists", [](App& app) { app.setlist.open = true; }},
    {"phone remote", [](App& app) { app.remote.window_open = true; }},
    {"phone remote with its code",
     [](App& app) {
       app.remote.window_open = true;
       // Starting the remote is what sets this case apart from the one before it, which opens the
       // same window with the remote not started.
       start_remote(app.remote);
     }},
    {"music player", [](App& app) { app.media.mp3_window.open = true; }},
    {"video player", [](App& app) { app.media.video.open = true; }},
    {"sound window", [](App& app) { app.sound_windows.panel.emplace(); }},
    {"planner", [](App& app) { app.planner.open = true; }},
    {"floating mixer",
     [](App& app) {
       // Docking has to be off before the mixer opens, or the case would not test a floating
       // window.
       app.settings.mixer.docked = false;
       open_mixer(app);
     }},
};

TEST(BarInReach, NoWindowAtItsFirstPlaceCoversPlayOrStopOnTheSmallestWindow) {
  for (const Opening& opening : openings) {
    // Each window gets a fresh player, so it opens at its first place and no window from an
    // earlier case lies over the bar.
    TestScreen player({.settings = [](config::Settings& settings) { settings.ui.tour_done = true; }},
                      {900, 560});
    start_song(player, player.write_song("A1"));
    player.advance(0.5);
    auto& screen = player.screen();
    // Both points are taken while the bar is still uncovered and the song plays, since the button
    // is found by its Pause tooltip. The clicks below go to these bare points, so whatever lies on
    // top there receives them.
    const gui::Vec2 pause = screen.rect_of(std::string(tr("พัก (F6)"))).center();
    const gui::Vec2 stop = screen.rect_of(std::string(tr("หยุดและกลับไปต้นเพลง (F7)"))).center();
    opening.open(player);
    screen.settle();
    screen.settle();
    // Pictures are saved only when the environment variable names a folder.
    if (const char* folder = std::getenv("ZOV_REACH_SHOTS"))
      screen.save_png(fmt::format("{}/{}.png", folder, opening.window));
    // The song goes from playing to paused to stopped, so each click must change the state. A
    // window over Pause would take the click and leave the state at playing, and the message names
    // that window. The check of Stop runs even when the one of Pause has failed.
    screen.click(pause);
    EXPECT_EQ(player->synth.transport.play_state, PlayState::paused) << opening.window;
    screen.click(stop);
    EXPECT_EQ(player->synth.transport.play_state, PlayState::stopped) << opening.window;
  }
}

}  // namespace
}  // namespace zov::player
