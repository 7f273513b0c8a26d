/*
 * Builds the main menu of the player and the shorter one of the second screen. Each is put
 * together anew whenever it is drawn, so check marks, labels and disabled entries follow the app's
 * state. Clicks are acted on at once, by a command, a changed setting or a flag that opens a
 * window. Entries that depend on the edition are first checked with `shows`.
 */
#include "app/app.h"
#include "app/screen_actions.h"
#include "app/shell.h"

#include "command/command.h"
#include "command/edition_commands.h"
#include "config/settings.h"
#include "flow/feel_windows.h"
#include "flow/medley.h"
#include "flow/now_playing.h"
#include "library/library_steps.h"
#include "lights/lights_state.h"
#include "media/media.h"
#include "search/overlay.h"
#include "setlist/set_list_panel.h"
#include "ui/kit.h"
#include "ui/menus/menu_item.h"
#include "ui/menus/menus.h"
#include "ui/menus/submenus.h"
#include "ui/window/full_screen.h"

namespace zov::player::ui {
namespace {

namespace entry {
// Icon and label are kept apart from the menu code because tour_menu_entries hands some of the
// same looks to the tour; both then show the same entry.
constexpr EntryLook show_lock{icon::lock, "เปิดโหมดแสดง (ล็อกปุ่มอันตราย)"};
constexpr EntryLook sound_panel{icon::file_music, "เสียงและ SoundFont…"};
constexpr EntryLook add_library{icon::folder_plus, "เพิ่มคลังเพลง…"};
constexpr EntryLook hide_bar{icon::minus, "ซ่อนแถบด้านล่าง"};
constexpr EntryLook lights{icon::sparkles, "ควบคุมไฟเวที…"};
constexpr EntryLook chords{icon::file_music, "คอร์ดและโน้ตเครื่องดนตรี"};
constexpr EntryLook sound{icon::sliders, "เสียงและมิกเซอร์"};
constexpr EntryLook lyrics{icon::type, "เนื้อร้องและหน้าจอ"};
constexpr EntryLook commands{icon::command, "คำสั่งทั้งหมด"};
constexpr EntryLook settings{icon::settings, "ตั้งค่า"};
constexpr EntryLook tour{icon::info, "แนะนำการใช้งาน"};
constexpr EntryLook about{icon::info, "เกี่ยวกับ"};
constexpr EntryLook songs{icon::list_music, "เพลงและคิว"};
constexpr EntryLook setlist{icon::list_plus, "เซ็ตลิสต์…"};
constexpr EntryLook medley{icon::list_music, "ตั้งค่าเมดเลย์…"};
constexpr EntryLook sections{icon::list_music, "ท่อนเพลง…"};
constexpr EntryLook cuts{icon::clock, "จุดตัดเพลง (จุดเริ่ม / จุดจบ)…"};
}  // namespace entry

bool item(gui::Ui& menu, EntryLook look, const MenuItem& options = {}) {
  return menu_item(menu, look.icon, look.label, options);
}

gui::Response submenu(gui::Ui& menu, EntryLook look, gui::Body entries) {
  return menu_submenu(menu, look.icon, look.label, std::move(entries));
}

// Must list each window that songs_menu has an entry for. main_menu shows the submenu if any of
// these is in the edition, so a window missing here could leave its entry out of reach.
constexpr EditionWindow song_windows[] = {EditionWindow::setlist, EditionWindow::medley,
                                          EditionWindow::song_cuts, EditionWindow::sections};

// Its other entries come with their windows.
void songs_menu(gui::Ui& menu, App& app) {
  if (shows(app, EditionWindow::setlist) &&
      item(menu, entry::setlist, {.shortcut = "Ctrl P", .checked = app.setlist.open})) {
    run_command(app, Command::setlist);
  }
  // The check mark tells whether the medley is on, not whether its window is open. A click only
  // opens the window and never closes it.
  if (shows(app, EditionWindow::medley) && item(menu, entry::medley, {.checked = app.settings.medley.on})) {
    app.medley.window_open = true;
  }
  if (shows(app, EditionWindow::song_cuts) &&
      item(menu, entry::cuts, {.enabled = app.playing.current.has_value(), .checked = app.media.cuts_open})) {
    app.media.cuts_open = !app.media.cuts_open;
  }
  if (shows(app, EditionWindow::sections) && item(menu, entry::sections, {.checked = app.feel.sections})) {
    app.feel.sections = !app.feel.sections;
  }
}

// Where the edition has no on-screen control that ends show mode, the entry ends it too.
void show_entries(gui::Ui& menu, App& app) {
  const bool locked = app.shell.show_lock;
  // The settings window is taken as the on-screen way out of show mode.
  const bool unlocks = !shows(app, EditionWindow::settings);
  if (item(menu, entry::show_lock,
           {.shortcut = "Ctrl Shift P", .enabled = !locked || unlocks, .checked = locked})) {
    run_command(app, Command::show_lock);
  }
  if (item(menu, entry::sound_panel, {.shortcut = "Ctrl F"})) {
    // Goes through the edition, with the GUI context, rather than through run_command as the
    // neighbouring entries do.
    run_in_edition(app, menu.ctx(), Command::sound_panel);
  }
  if (item(menu, entry::add_library)) run_command(app, Command::add_song_folder);
  menu_toggle(menu, entry::hide_bar.icon, entry::hide_bar.label, app.settings.ui.hide_bar);
  if (shows(app, EditionWindow::lights) && item(menu, entry::lights, {.checked = app.lights.window_open})) {
    app.lights.window_open = !app.lights.window_open;
  }
}

// The entries of each submenu come from a function of their own. The bodies capture `app` by
// reference, and the tooltips belong to the submenu's own line.
void submenus(gui::Ui& menu, App& app) {
  submenu(menu, entry::chords, [&](gui::Ui& sub) { chords_menu(sub, app); });
  submenu(menu, entry::sound, [&](gui::Ui& sub) {
    sound_menu(sub, app);
  }).tooltip(tr("เสียง: เมโลดี้ ไมค์ มิกเซอร์ กลอง"));
  submenu(menu, entry::lyrics, [&](gui::Ui& sub) {
    lyrics_menu(sub, app);
  }).tooltip(tr("รูปแบบเนื้อร้อง นักร้อง พื้นหลัง และหน้าจอ"));
}

void program_entries(gui::Ui& menu, App& app) {
  // Advanced mode only; the shortcut in the label is just text here.
  if (app.settings.ui.advanced && item(menu, entry::commands, {.shortcut = "Ctrl K"})) {
    run_command(app, Command::list_commands);
  }
  if (item(menu, entry::settings, {.shortcut = "Ctrl ,"}))
    run_in_edition(app, menu.ctx(), Command::show_settings);
  if (item(menu, entry::tour)) {
    if (shows(app, EditionWindow::tour)) {
      app.settings.ui.tour_done = false;
    } else {
      app.edition.open_stand_in(app, menu.ctx());
    }
  }
  // Hidden together with the settings window, since both hang on the same check.
  if (shows(app, EditionWindow::settings) && item(menu, entry::about)) run_command(app, Command::show_about);
}

}  // namespace

void main_menu(gui::Ui& menu, App& app) {
  menu_transport(menu, app);
  gui::separator(menu);
  // An edition with none of the song windows gets no submenu at all, rather than an empty one.
  if (std::ranges::any_of(song_windows, [&](EditionWindow window) { return shows(app, window); })) {
    submenu(menu, entry::songs, [&](gui::Ui& sub) { songs_menu(sub, app); });
  }
  show_entries(menu, app);
  submenus(menu, app);
  gui::separator(menu);
  program_entries(menu, app);
  gui::separator(menu);
  language_picker(menu, app);
  gui::separator(menu);
  if (menu_item(menu, icon::power, "ออกจากโปรแกรม",
                {.shortcut = "Alt F4", .enabled = !app.shell.show_lock})) {
    // Closing is sent to the GUI as a command, not done on the spot, so the rest of this frame can
    // still be drawn.
    menu.ctx().send(gui::command::Close{});
  }
}

// A copy of the looks in the order in which main_menu lists them. The array's size is part of the
// return type, so a new entry also changes the declaration.
std::array<EntryLook, 7> tour_menu_entries() {
  return {entry::sound_panel, entry::add_library, entry::hide_bar, entry::chords,
          entry::lyrics,      entry::settings,    entry::tour};
}

// Works on the second screen's own settings: its full screen is separate from that of the main
// window.
void second_screen_menu(gui::Ui& menu, App& app) {
  config::SecondScreen& screen = app.settings.stage.second_screen;
  menu_transport(menu, app);
  gui::separator(menu);
  if (menu_item(menu, screen.fullscreen ? icon::minimize : icon::maximize,
                screen.fullscreen ? "ออกจากเต็มจอ" : "เต็มจอ (จอนี้)", {.shortcut = "F"})) {
    toggle_full_screen(app, menu.ctx());
  }
  // Only the setting is changed here; this function does not close the window itself.
  if (menu_item(menu, icon::monitor_off, "ปิดจอที่สอง", {.shortcut = "Ctrl D"})) screen.open = false;
}

}  // namespace zov::player::ui
