/*
 * The sound window is open exactly while `panel` holds a value. Opening it again replaces the
 * state, which returns to the first page.
 */
#include "sound/sound_windows.h"

#include "app/app.h"
#include "app/shell.h"
#include "app/toasts.h"
#include "mix/mixer_window.h"
#include "search/overlay.h"
#include "search/search_box.h"

namespace zov::player {

void open_sound_panel(App& app, ShowPass) {
  close_search(app);
  close_overlay(app);
  close_mixer(app);
  app.sound_windows.panel = SoundPanelState{};
}

void close_sound_panel(App& app) {
  app.sound_windows.panel.reset();
}

}  // namespace zov::player
