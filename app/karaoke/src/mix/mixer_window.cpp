/*
 * Sets and clears the `open` flag in `app.mixer_window`; the overlay and sound panel that opening
 * closes are not reopened by closing.
 */
#include "mix/mixer_window.h"

#include "app/app.h"
#include "search/overlay.h"
#include "sound/sound_windows.h"

namespace zov::player {

void open_mixer(App& app) {
  close_overlay(app);
  close_sound_panel(app);
  app.mixer_window.open = true;
}

void close_mixer(App& app) {
  app.mixer_window.open = false;
}

bool toggle_mixer(App& app) {
  if (app.mixer_window.open) {
    close_mixer(app);
    return false;
  }
  open_mixer(app);
  return true;
}

}  // namespace zov::player
