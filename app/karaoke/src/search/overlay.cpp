#include "search/overlay.h"

#include <utility>

#include "app/app.h"
#include "app/shell.h"
#include "app/toasts.h"
#include "config/settings.h"
#include "library/library.h"
#include "search/search_box.h"
#include "sound/sound_windows.h"

namespace zov::player {
namespace {

bool may_list_commands(App& app) {
  if (app.shell.show_lock) {
    notify_locked(app);
    return false;
  }
  if (!app.settings.advanced) notify(app.toasts, "รายการคำสั่งทั้งหมดอยู่ในโหมดขั้นสูง");
  return app.settings.advanced;
}

void end_lyric_search(Library& library) {
  if (std::exchange(library.in_lyrics, false)) library.search();
}

}  // namespace

void open_overlay(App& app, OverlayPage page) {
  if (page == OverlayPage::commands && !may_list_commands(app)) return;
  close_search(app);
  close_sound_panel(app);
  if (page == OverlayPage::queue) {
    close_overlay(app);
    app.search.queue_open = true;
  } else {
    turn_overlay_page(app, page);
  }
}

void turn_overlay_page(App& app, OverlayPage page) {
  end_lyric_search(app.library);
  app.overlay.open = OverlayState{.page = page};
}

void open_settings(App& app, std::uint8_t section) {
  open_overlay(app, OverlayPage::settings);
  if (app.overlay.open) app.overlay.open->settings_section = section;
}

void close_overlay(App& app) {
  end_lyric_search(app.library);
  app.overlay.open.reset();
}

}  // namespace zov::player
