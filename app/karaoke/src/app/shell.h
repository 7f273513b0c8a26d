// The state of the main window as a whole.
#pragma once

#include <optional>
#include <string>

#include "app/frame_timer.h"
#include "app/frame_watch.h"
#include "zov_platform/system_info.h"

namespace zov::player {

class App;
struct Toasts;

// The window as it was before it shrank to the mini bar. In points.
struct MiniMode {
  struct Point {
    float x = 0;
    float y = 0;
  };

  std::optional<Point> position;
  Point size;
  bool was_maximized = false;
  bool was_fullscreen = false;
};

struct Shell {
  bool show_lock = false;                  // show mode: the dangerous controls are locked
  bool fullscreen = false;                 // the main window, as it last told or as last asked
  std::optional<bool> fullscreen_request;  // for the main window, which the next frame serves
  std::optional<MiniMode> mini;
  bool software_renderer = false;
  bool led_window_open = false;  // the LED sign's window; never saved
  bool kept_awake = false;
  // A font that the user has just picked; the drawing side checks it and makes it the setting.
  std::optional<std::string> picked_lyric_font;
  double background_next_at = 0;       // when a slideshow changes its picture; 0 is at once
  std::optional<double> seek_preview;  // seconds, while the position knob is dragged
  FrameTimer frame_timer;
  FrameWatch frame_watch;
};

// At start-up, from the name of the host's renderer.
void notice_software_renderer(App& app);
// In Thai. Each system draws without a driver, and gets its drivers, in a way of its own.
std::string_view software_renderer_notice(platform::System system);

// Of the main window, from wherever it is asked.
void set_full_screen(App& app, bool on);

// Tells the user that show mode forbids what was just tried.
void notify_locked(App& app);

// Costly decorations rest, and frames come less often: by the user's wish, or for want of a graphics driver.
bool draws_lightly(const App& app);

}  // namespace zov::player
