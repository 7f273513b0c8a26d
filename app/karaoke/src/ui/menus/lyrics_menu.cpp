/*
 * Fills the submenu for lyrics and screen, from the lyric layout through the stage's extras to the
 * windows. Some entries write a setting directly, while others go through run_command or
 * set_lyric_mode. Entries for windows that the edition does not have are left out.
 */
#include "app/app.h"
#include "app/screen_actions.h"
#include "app/shell.h"
#include "command/command.h"
#include "command/edition_commands.h"
#include "config/settings.h"
#include "flow/feel_windows.h"
#include "ui/kit.h"
#include "ui/menus/menu_item.h"
#include "ui/menus/submenus.h"

namespace zov::player::ui {
namespace {

using config::LyricMode;

void layout_entries(gui::Ui& menu, App& app) {
  for (const LyricMode mode : {LyricMode::scroll, LyricMode::classic, LyricMode::wide}) {
    const bool current = app.settings.lyrics.mode == mode;
    const bool clicked =
        menu_item(menu, mode == LyricMode::scroll ? icon::gallery_vertical : icon::rows,
                  lyric_mode_name(mode), {.shortcut = "Ctrl L", .checked = current, .keep_open = true});
    // A click on the layout already in use does nothing, so the mode is not set a second time.
    if (clicked && !current) set_lyric_mode(app, mode);
  }
}

void stage_entries(gui::Ui& menu, App& app) {
  config::Settings& settings = app.settings;
  // There is a next picture only when the background comes from a folder; with any other source
  // the entry stays visible but disabled.
  const bool slideshow = settings.stage.background.source.kind == config::BgSource::Kind::folder;
  if (menu_item(menu, icon::shuffle, "รูปพื้นหลังถัดไป",
                {.shortcut = "Ctrl B", .enabled = slideshow, .keep_open = true})) {
    run_command(app, Command::next_picture);
  }
  menu_toggle(menu, icon::clock, "แสดงนาฬิกา", settings.stage.show_clock);
  // The beat dots are offered in advanced mode only. Leaving that mode removes the entry but does
  // not change the setting.
  if (settings.ui.advanced) menu_toggle(menu, icon::metronome, "จังหวะ 4 จุด", settings.stage.show_beats);
}

void screen_entries(gui::Ui& menu, App& app) {
  // Read once, so that icon and label agree: both name what a click will do, not the present
  // state.
  const bool full = app.shell.fullscreen;
  if (menu_item(menu, full ? icon::minimize : icon::maximize, full ? "ออกจากเต็มจอ" : "เต็มจอ",
                {.shortcut = "F11"})) {
    run_command(app, Command::full_screen);
  }
  // The edition is asked first; `&&` then skips menu_item, so the entry is not even drawn where
  // the window is missing.
  if (shows(app, EditionWindow::second_screen) &&
      menu_item(menu, icon::tv, "จอที่สอง (เนื้อร้องอย่างเดียว)",
                {.shortcut = "Ctrl D", .checked = app.settings.stage.second_screen.open})) {
    run_command(app, Command::second_screen);
  }
}

}  // namespace

void lyrics_menu(gui::Ui& menu, App& app) {
  layout_entries(menu, app);
  if (shows(app, EditionWindow::parts) &&
      menu_item(menu, icon::guitar, "นักร้องและสีเนื้อร้อง…", {.checked = app.feel.parts})) {
    app.feel.parts = !app.feel.parts;
  }
  gui::separator(menu);
  stage_entries(menu, app);
  gui::separator(menu);
  screen_entries(menu, app);
}

}  // namespace zov::player::ui
