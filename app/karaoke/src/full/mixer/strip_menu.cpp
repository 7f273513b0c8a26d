// The right-click menu of a strip: quick resets of the strip, and a few commands for the whole mixer.
#include <array>

#include "app/app.h"
#include "command/command.h"
#include "command/show_pass.h"
#include "config/settings.h"
#include "flow/now_playing.h"
#include "full/mixer/strip_column.h"
#include "mix/mix_memory.h"
#include "mix/mixer_window.h"
#include "mix/silencing.h"
#include "sound/sound_actions.h"
#include "sound/sound_windows.h"
#include "synth/mixer.h"
#include "synth/presets.h"
#include "ui/menus/menu_item.h"

namespace zov::player::ui::mixer {
namespace {

// A heading looks a drum piece up here by its index, so the names must stand in the order of the
// engine's pieces. The array is sized by the engine's own count: one name too many fails to
// compile, while a missing one would leave an empty heading.
constexpr std::array<std::string_view, synth::drum_piece_count> piece_names = {
    "Kick",  "Snare", "Hi-Hat", "Tom 1",  "Crash 1", "Percussion", "Cowbell",
    "Tom 2", "Tom 3", "Ride",   "Splash", "China",   "Crash 2",    "Ride Bell"};

// These go through tr() when the heading is drawn, so they double as translation keys. Their order
// has to follow synth.mixer.groups, since one index reads both.
constexpr std::array<std::string_view, mixer_group_count> group_names = {"กลอง",    "รวมดนตรี",  "ทำนอง",
                                                                         "เครื่องดีด", "เครื่องเป่า", "เครื่องสี"};

// The part of the menu that belongs to one channel or drum piece. When find_strip gives no strip
// it draws nothing, and the commands for the whole mixer still follow in strip_menu.
void strip_block(App& app, gui::Ui& menu, StripKind kind, std::size_t index) {
  SynthControl& synth = app.synth;
  const synth::StripParams* found = find_strip(synth, kind, index);
  if (!found) return;
  // Copied by value, so each item below tests and edits the values the strip had when the menu
  // began this frame, whatever a set_strip call does to the strip behind the pointer.
  const synth::StripParams strip = *found;
  // Applies one edit to a copy and sends it only when may_change agrees. may_change gets both the
  // old and the new values, so it must run before set_strip.
  const auto send = [&](auto change) {
    synth::StripParams copy = strip;
    change(copy);
    if (may_change(app, strip, copy)) set_strip(synth, kind, index, copy);
  };

  if (kind == StripKind::channel) {
    // A channel without a preset name is headed as unused. Channels count from 0 in code and from
    // 1 on screen, so index 9 reads as channel 10.
    const auto preset = channel_preset_name(synth, index);
    menu_heading(menu, trf("แชนแนล {}  ·  {}", index + 1, preset ? *preset : std::string(tr("ไม่ได้ใช้"))));
  } else {
    menu_heading(menu, trf("ชุดกลอง  ·  {}", piece_names[index]));
  }
  if (menu_item(menu, strip.mute ? icon::check : icon::volume, "ปิดเสียง"))
    send([](synth::StripParams& s) { s.mute = !s.mute; });
  if (menu_item(menu, strip.solo ? icon::check : icon::headphones, "โซโล่"))
    send([](synth::StripParams& s) { s.solo = !s.solo; });
  // The order of the && matters: menu_item draws as well as reports the click, so the channel test
  // has to come first to keep this item off the other strips.
  if (kind == StripKind::channel && index == melody_channel &&
      menu_item(menu, synth.mixer.melody_off ? icon::check : icon::mic_off, "ปิดเมโลดี้ร้องนำ (ทุกเพลง)",
                {.shortcut = "Ctrl+G"})) {
    toggle_melody(app);
  }
  gui::separator(menu);
  if (menu_item(menu, icon::undo, "ความดัง 0 dB", {.enabled = strip.gain_db != 0}))
    send([](synth::StripParams& s) { s.gain_db = 0; });
  if (menu_item(menu, icon::undo, "แพนตามเพลง", {.enabled = strip.pan != 0}))
    send([](synth::StripParams& s) { s.pan = 0; });
  if (menu_item(menu, icon::undo, "รีเวิร์บ / คอรัสตามเพลง",
                {.enabled = strip.reverb_add != 0 || strip.chorus_add != 0})) {
    send([](synth::StripParams& s) {
      s.reverb_add = 0;
      s.chorus_add = 0;
    });
  }
  // The click only notes which strip the window is for. Here too the settings test stands before
  // menu_item, so that the item is not drawn outside advanced mode.
  if (app.settings.ui.advanced && menu_item(menu, icon::sliders, "อีควอไลเซอร์ของช่องนี้…"))
    app.mixer_window.strip_eq_window = StripRef{kind, index};
  if (app.settings.ui.advanced && menu_item(menu, icon::settings, "ปรับละเอียดของช่องนี้…"))
    app.mixer_window.strip_detail_window = StripRef{kind, index};
  if (menu_item(menu, icon::rotate_ccw, "รีเซ็ตช่องนี้ทั้งหมด", {.enabled = !(strip == synth::StripParams{})}))
    set_strip(synth, kind, index, synth::StripParams{});
  gui::separator(menu);
  // Channel 10 plays the drums, so it leads to the kit as a drum piece does.
  const bool drums = kind == StripKind::piece || index == 9;
  if (menu_item(menu, drums ? icon::drum : icon::file_music,
                drums ? "ชุดกลองและ SoundFont กลอง…" : "เสียงและ SoundFont ของแชนแนล…")) {
    // The panel is reached through a pointer, so it is touched only after the command reports
    // success. Clearing the old search keeps it from narrowing the page that is about to be shown.
    if (run_command(app, Command::sound_panel)) {
      app.sound_windows.panel->search.clear();
      app.sound_windows.panel->page = drums ? SoundPage::drums : SoundPage::channels;
    }
  }
}

}  // namespace

// Draws the block for the given kind first, then the commands that are shared by all strips. A
// group index out of range gets no block of its own, only the shared commands.
void strip_menu(App& app, gui::Ui& menu, MixerStripKind kind, std::size_t index) {
  SynthControl& synth = app.synth;
  if (kind == MixerStripKind::channel || kind == MixerStripKind::drum_piece) {
    strip_block(app, menu, kind == MixerStripKind::channel ? StripKind::channel : StripKind::piece, index);
  } else if (kind == MixerStripKind::master) {
    menu_heading(menu, tr("รวม"));
    if (menu_item(menu, icon::undo, "ระดับเสียง 80%")) set_master_volume(synth, 0.8f);
  } else if (index < mixer_group_count) {
    menu_heading(menu, tr(group_names[index]));
    const synth::GroupParams fresh = synth::GroupParams{}.clamp();
    if (menu_item(menu, icon::rotate_ccw, "ค่าเริ่มต้น",
                  {.enabled = !(synth.mixer.groups[index] == synth::GroupParams{})}))
      set_group(synth, index, fresh);
  }

  gui::separator(menu);
  // Every mute and solo at once: a muted drum bus would sound again in mid-song.
  if (menu_item(menu, icon::volume, "เปิดเสียงทุกช่อง", {.enabled = any_strip_muted_or_soloed(synth)}) &&
      show_pass(app, LockedButton::reset_mix)) {
    // Each strip is read afresh and sent back whole with only mute and solo cleared, so its gain,
    // pan and effects stay as they were. The result of find_strip is used unchecked, which relies
    // on a strip existing for each index below the two counts.
    for (const StripKind each : {StripKind::channel, StripKind::piece}) {
      const std::size_t count = each == StripKind::channel ? channel_count : synth::drum_piece_count;
      for (std::size_t n = 0; n < count; ++n) {
        synth::StripParams strip = *find_strip(synth, each, n);
        strip.mute = false;
        strip.solo = false;
        set_strip(synth, each, n, strip);
      }
    }
  }
  if (menu_item(menu, icon::rotate_ccw, "รีเซ็ตแชนแนลของเพลงนี้")) {
    if (const auto pass = show_pass(app, LockedButton::reset_mix)) reset_song_channels(app, *pass);
  }
  gui::separator(menu);
  if (menu_item(menu, app.settings.mixer.docked ? icon::check : icon::arrow_down,
                "ปักมิกเซอร์ไว้ด้านล่าง (ไม่บังเนื้อร้อง)")) {
    app.settings.mixer.docked = !app.settings.mixer.docked;
  }
  const bool has_song = app.playing.current.has_value();
  const bool locked = is_mix_locked(app);
  if (menu_item(menu, icon::check, "ล็อคมิกซ์ชุดนี้ไว้กับเพลงนี้เท่านั้น", {.enabled = has_song})) {
    // Giving up a song's locked mix needs a pass, which is handed on to unlock_song_mix; locking
    // needs none. The state was read before the item was drawn, so one click does one of the two,
    // not both.
    if (locked) {
      if (const auto pass = show_pass(app, LockedButton::forget_song_mix)) unlock_song_mix(app, *pass);
    } else {
      lock_song_mix(app);
    }
  }
  if (menu_item(menu, icon::close, "ปิดมิกเซอร์", {.shortcut = "Ctrl+↓"})) close_mixer(app);
}

}  // namespace zov::player::ui::mixer
