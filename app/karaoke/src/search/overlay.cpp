/*
 * Switches the overlay between its pages, and keeps it from sharing the screen with the mixer, the
 * sound panel or the search box. A page that show mode locks goes to `run_command` first; the
 * functions that take a `ShowPass` do not ask again. Showing or closing a page also ends a lyric
 * search.
 */
#include "search/overlay.h"

#include <utility>

#include "app/app.h"
#include "app/shell.h"
#include "app/toasts.h"
#include "command/command.h"
#include "config/settings.h"
#include "library/library.h"
#include "mix/mixer_window.h"
#include "search/search_box.h"
#include "sound/sound_windows.h"

namespace zov::player {
namespace {

void end_lyric_search(Library& library) {
  // The flag is cleared before the search runs, so the hits are found anew without it; when it was
  // off, nothing is searched.
  if (std::exchange(library.in_lyrics, false)) library.search();
}

void show_page(App& app, OverlayPage page) {
  end_lyric_search(app.library);
  // A fresh state drops the query, the selection and the settings section of the page before.
  app.overlay.open = OverlayState{.page = page};
}

// The pages that show mode locks are asked of `run_command`, which opens them with the lock's pass, or tells
// the host that they are locked.
bool asked_of_the_lock(App& app, OverlayPage page) {
  if (!locked_in_show(page)) return false;
  run_command(app, page == OverlayPage::commands ? Command::list_commands : Command::show_settings);
  return true;
}

void leave_the_stage(App& app) {
  close_mixer(app);
  close_sound_panel(app);
  close_search(app);
}

}  // namespace

void open_overlay(App& app, OverlayPage page) {
  if (asked_of_the_lock(app, page)) return;
  leave_the_stage(app);
  if (page == OverlayPage::queue) {
    // The queue panel belongs to the search box. `leave_the_stage` may replace that whole box, so
    // its fields are set only afterwards.
    close_overlay(app);
    app.search.queue_open = true;
    app.search.queue_selection = 0;
  } else {
    show_page(app, page);
  }
}

void open_command_list(App& app, ShowPass) {
  if (!app.settings.ui.advanced) return notify(app.toasts, "รายการคำสั่งทั้งหมดอยู่ในโหมดขั้นสูง");
  leave_the_stage(app);
  show_page(app, OverlayPage::commands);
}

void open_settings_page(App& app, ShowPass) {
  leave_the_stage(app);
  show_page(app, OverlayPage::settings);
}

void turn_overlay_page(App& app, OverlayPage page) {
  if (asked_of_the_lock(app, page)) return;
  show_page(app, page);
}

void open_settings(App& app, std::uint8_t section) {
  open_overlay(app, OverlayPage::settings);
  // The lock may have refused the page, which leaves the overlay closed or on another page.
  if (app.overlay.open && app.overlay.open->page == OverlayPage::settings)
    app.overlay.open->settings_section = section;
}

void close_overlay(App& app) {
  end_lyric_search(app.library);
  app.overlay.open.reset();
}

}  // namespace zov::player
