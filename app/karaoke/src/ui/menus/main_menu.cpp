#include "app/app.h"
#include "app/screen_actions.h"
#include "app/shell.h"

#include "command/command.h"
#include "config/settings.h"
#include "library/library_steps.h"
#include "search/overlay.h"
#include "ui/kit.h"
#include "ui/menus/menu_item.h"
#include "ui/menus/submenus.h"
#include "ui/window/full_screen.h"

namespace zov::player::ui {
namespace {

void show_entries(gui::Ui& menu, App& app) {
  const bool locked = app.shell.show_lock;
  if (menu_item(menu, icon::lock, "เปิดโหมดแสดง (ล็อกปุ่มอันตราย)",
                {.shortcut = "Ctrl Shift P", .enabled = !locked, .checked = locked})) {
    run_command(app, Command::show_lock);
  }
  if (menu_item(menu, icon::folder_plus, "เพิ่มคลังเพลง…")) ask_for_song_folder(app);
  menu_toggle(menu, icon::minus, "ซ่อนแถบด้านล่าง", app.settings.hide_bar);
}

void submenus(gui::Ui& menu, App& app) {
  menu_submenu(menu, icon::file_music, "คอร์ดและโน้ตเครื่องดนตรี", [&](gui::Ui& sub) { chords_menu(sub, app); });
  menu_submenu(menu, icon::sliders, "เสียงและมิกเซอร์", [&](gui::Ui& sub) {
    sound_menu(sub, app);
  }).tooltip(tr("เสียง: เมโลดี้ ไมค์ มิกเซอร์ กลอง"));
  menu_submenu(menu, icon::type, "เนื้อร้องและหน้าจอ", [&](gui::Ui& sub) {
    lyrics_menu(sub, app);
  }).tooltip(tr("รูปแบบเนื้อร้อง นักร้อง พื้นหลัง และหน้าจอ"));
}

void program_entries(gui::Ui& menu, App& app) {
  if (app.settings.advanced && menu_item(menu, icon::command, "คำสั่งทั้งหมด", {.shortcut = "Ctrl K"})) {
    run_command(app, Command::list_commands);
  }
  if (menu_item(menu, icon::info, "แนะนำการใช้งาน")) app.settings.tour_done = false;
  if (menu_item(menu, icon::info, "เกี่ยวกับ")) run_command(app, Command::show_about);
}

}  // namespace

void main_menu(gui::Ui& menu, App& app) {
  menu_transport(menu, app);
  gui::separator(menu);
  show_entries(menu, app);
  submenus(menu, app);
  gui::separator(menu);
  program_entries(menu, app);
  gui::separator(menu);
  language_picker(menu, app);
  gui::separator(menu);
  if (menu_item(menu, icon::power, "ออกจากโปรแกรม",
                {.shortcut = "Alt F4", .enabled = !app.shell.show_lock})) {
    menu.ctx().send(gui::command::Close{});
  }
}

void second_screen_menu(gui::Ui& menu, App& app) {
  config::SecondScreen& screen = app.settings.second_screen;
  menu_transport(menu, app);
  gui::separator(menu);
  if (menu_item(menu, screen.fullscreen ? icon::minimize : icon::maximize,
                screen.fullscreen ? "ออกจากเต็มจอ" : "เต็มจอ (จอนี้)", {.shortcut = "F"})) {
    toggle_full_screen(app, menu.ctx());
  }
  if (menu_item(menu, icon::monitor_off, "ปิดจอที่สอง", {.shortcut = "Ctrl D"})) screen.open = false;
}

}  // namespace zov::player::ui
