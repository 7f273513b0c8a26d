/*
 * Fills the sound submenu and the loudness menu of the bar's button. Entries are drawn and acted
 * on in one pass: each reads its tick from the app's state, and a click flips a flag, calls an
 * action or runs a command on the spot, so entries further down see the change. Windows are opened
 * by flipping the flag that their tick shows, and an entry for a window that the edition does not
 * show is not drawn. The advanced entries follow only when the settings ask for them.
 */
#include "app/app.h"
#include "command/command.h"
#include "command/edition_commands.h"
#include "command/show_pass.h"
#include "config/settings.h"
#include "flow/feel_windows.h"
#include "flow/now_playing.h"
#include "mix/mix_memory.h"
#include "mix/mixer_window.h"
#include "rhythm/practice_windows.h"
#include "sound/audio_io.h"
#include "sound/sound_actions.h"
#include "sound/sound_windows.h"
#include "synth/mixer.h"
#include "ui/kit.h"
#include "ui/menus/menu_item.h"
#include "ui/menus/submenus.h"

namespace zov::player::ui {
namespace {

// One step of the loudness menu. Label and help are Thai here and are translated when drawn; `db`
// is what gets stored in the settings.
struct LoudnessTarget {
  std::string_view label;
  float db;
  std::string_view help;
};

// The steps lie 4 dB apart, far more than the half dB within which a stored level counts as
// chosen, so at most one of them is marked.
constexpr LoudnessTarget loudness_targets[] = {
    {"เบา", -22, "ระดับเป้าหมายต่ำ: เหมาะกับห้องเล็ก ฟังสบาย"},
    {"ปกติ", -18, "ระดับเป้าหมายมาตรฐาน: เหมาะกับร้านทั่วไป"},
    {"ดัง", -14, "ระดับเป้าหมายสูง: เหมาะกับงานใหญ่หรือห้องที่เสียงดัง (ถ้าเสียงแตกให้ลดลง)"},
};

void advanced_entries(gui::Ui& menu, App& app) {
  const bool wav_drums = uses_wav_drums(app);
  if (menu_item(menu, icon::drum, "ใช้เสียงกลองจากไฟล์ WAV (zov Drums)",
                {.checked = wav_drums, .keep_open = true})) {
    toggle_wav_drums(app, !wav_drums);
  }
  gui::separator(menu);
  // `shows` has to stand before `menu_item`: drawing is a side effect of the call, and the short
  // circuit is what leaves the entry out.
  if (shows(app, EditionWindow::mixer) &&
      menu_item(menu, icon::sliders, "มิกเซอร์", {.shortcut = "Ctrl ↑", .checked = app.mixer_window.open})) {
    toggle_mixer(app);
  }
  // Docking is a setting apart from whether the mixer is open: this click changes only where it
  // goes and leaves `mixer_window.open` alone.
  if (shows(app, EditionWindow::mixer) && menu_item(menu, icon::arrow_down, "ปักมิกเซอร์ไว้ด้านล่าง (ไม่บังเนื้อร้อง)",
                                                    {.checked = app.settings.mixer.docked})) {
    app.settings.mixer.docked = !app.settings.mixer.docked;
  }
  // Read once before the entry, so that the tick and the branch taken on a click agree.
  const bool locked = is_mix_locked(app);
  if (menu_item(menu, icon::check, "ล็อคมิกซ์ชุดนี้ไว้กับเพลงนี้เท่านั้น",
                {.enabled = app.playing.current.has_value(), .checked = locked, .keep_open = true})) {
    // Locking happens at once, but unlocking needs a pass. When `show_pass` gives none, nothing is
    // called and the mix stays locked to the song.
    if (!locked) {
      lock_song_mix(app);
    } else if (const auto pass = show_pass(app, LockedButton::forget_song_mix)) {
      unlock_song_mix(app, *pass);
    }
  }
  gui::separator(menu);
  if (shows(app, EditionWindow::rhythm) && menu_item(menu, icon::drum, "จังหวะกลองและเมโทรนอม",
                                                     {.shortcut = "F4", .checked = app.practice.rhythm})) {
    run_command(app, Command::rhythm_window);
  }
  if (shows(app, EditionWindow::drum_pads) &&
      menu_item(menu, icon::drum, "แพดกลองชุด", {.shortcut = "F10", .checked = app.practice.pads})) {
    run_command(app, Command::drum_pads);
  }
  if (shows(app, EditionWindow::master_eq) &&
      menu_item(menu, icon::sliders, "อีควอไลเซอร์รวม", {.checked = app.mixer_window.master_eq_window})) {
    app.mixer_window.master_eq_window = !app.mixer_window.master_eq_window;
  }
  if (shows(app, EditionWindow::output_split) &&
      menu_item(menu, icon::sliders, "แยกเสียงมิดี้ (ส่งออกหลายช่อง)", {.checked = app.sound_windows.split})) {
    app.sound_windows.split = !app.sound_windows.split;
  }
}

}  // namespace

void sound_menu(gui::Ui& menu, App& app) {
  if (shows(app, EditionWindow::song_feel) &&
      menu_item(menu, icon::instruments, "เล่นเหมือนคนจริง…", {.checked = app.feel.human})) {
    app.feel.human = !app.feel.human;
  }
  if (shows(app, EditionWindow::stems) &&
      menu_item(menu, icon::headphones, "เสียงสด (สเต็ม)…", {.checked = app.mixer_window.stems})) {
    app.mixer_window.stems = !app.mixer_window.stems;
  }
  if (menu_item(menu, icon::mic_off, "ปิดเมโลดี้ร้องนำ (ช่อง 9)",
                {.shortcut = "Ctrl G", .checked = app.synth.mixer.melody_off, .keep_open = true})) {
    run_command(app, Command::melody);
  }
  if (menu_item(menu, icon::guitar, "ฟังก์ชันไมค์และเครื่องดนตรีที่ต่อเพิ่มเข้ามา",
                {.checked = app.settings.mic.feature, .keep_open = true})) {
    toggle_mic_feature(app);
  }
  // Tested after the toggle above, so a feature switched on by that click brings its settings
  // entry along in the same pass. The menu stays open for it.
  if (app.settings.mic.feature && shows(app, EditionWindow::microphone) &&
      menu_item(menu, icon::sliders, "ตั้งค่าไมค์…", {.checked = app.sound_windows.mic})) {
    app.sound_windows.mic = !app.sound_windows.mic;
  }
  if (app.settings.ui.advanced) advanced_entries(menu, app);
}

void auto_level_menu(gui::Ui& menu, App& app) {
  config::Settings& settings = app.settings;
  // The caption names what a click will do, not the present state: while levelling is on, it
  // offers to turn it off.
  const auto toggle = settings.master.auto_level ? tr("ปิดการปรับเสียงอัตโนมัติ") : tr("เปิดการปรับเสียงอัตโนมัติ");
  if (gui::button(menu, toggle, {.tooltip = tr("เปิด/ปิดการปรับเสียงเพลงให้ดังเท่ากัน")}).clicked()) {
    settings.master.auto_level = !settings.master.auto_level;
  }
  for (const auto& [label, db, help] : loudness_targets) {
    // The level is a float, so it is compared with a tolerance: -17.7 is 0.3 from -18 and marks
    // the middle step, while -16 is 2 away from both neighbours and marks none.
    const bool chosen = std::abs(settings.master.auto_level_db - db) < 0.5f;
    if (!gui::selectable(menu, tr(label), chosen, {.tooltip = tr(help)}).clicked()) continue;
    settings.master.auto_level_db = db;
    // Choosing a level also switches levelling on, or the choice would have no effect while it is
    // off. The mark itself goes by the level alone and shows even then.
    settings.master.auto_level = true;
  }
}

}  // namespace zov::player::ui
