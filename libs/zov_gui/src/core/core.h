// The inside of a Context: what its OS windows share, and each one's own state.
#pragma once

#include <deque>
#include <map>

#include "core/surface.h"
#include "zov_gui/context.h"
#include "zov_gui/fonts.h"
#include "zov_gui/style.h"

namespace zov::gui {

struct Animation {
  float from = 0;
  float to = 0;
  double start = 0;
};

struct WindowPlace {
  std::optional<Vec2> corner;
  Vec2 size;
  bool chosen_by_user = false;
  Vec2 screen;  // the size of the screen that its first place was given for
};

struct OtherWindow {
  OsWindowOptions options;
  Surface surface;
  std::optional<WindowInput> input;    // none until the runner has opened it
  std::optional<std::string> failure;  // why the runner could not
  std::vector<WindowCommand> commands;
  bool asked = false;  // in this frame
};

struct Core {
  Fonts fonts;
  Memory memory;
  Style style = Style::dark();
  std::deque<Style> scoped_styles;  // for one frame
  FadingMap<std::optional<Animation>> animations;
  std::map<Id, WindowPlace> window_places;
  Clipboard clipboard;
  Repainter repainter;
  float zoom = 1;
  bool records_tooltips = false;  // and marks: a test or the runner's screen list reads them

  double time = 0;
  float dt = 0;
  std::uint64_t frames_ended = 0;
  std::optional<double> repaint_after;

  Surface main;
  // Those beside the main one that were asked for in the frame before, or in this one so far.
  std::map<OsWindow, OtherWindow> windows;
  Surface* current = &main;
  OsWindow current_window;
};

inline Surface& surface_of(Context& ctx) {
  return *ctx.core().current;
}

}  // namespace zov::gui
