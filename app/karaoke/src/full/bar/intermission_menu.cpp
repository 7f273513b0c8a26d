/*
 * Draws the intermission menu in one pass from top to bottom: the state of the playlist, the
 * sounding track, the buttons that add or clear music, and the volume. The add buttons just open a
 * dialog for files or for a folder, while clearing changes the settings, the scan and the player
 * at once. The function keeps nothing between calls, as all it shows and changes lives in the app.
 */
#include "full/bar/intermission_menu.h"

#include "app/app.h"
#include "app/dialogs.h"
#include "config/settings.h"
#include "media/media.h"
#include "media/media_steps.h"
#include "media/mp3_player.h"
#include "ui/kit.h"

namespace zov::player::ui::bar {
namespace {

// A track of its own list that the player is sounding: started, not stopped, its output open, not paused.
const MediaEntry* sounding_track(const Mp3Player& player) {
  // The index is checked before it is used: with three tracks, a current of 3 gives no track.
  if (!player.current || *player.current >= player.tracks.size()) return nullptr;
  if (!player.playing || !player.output || is_paused(player)) return nullptr;
  // Points into the player's own list, so it holds until that list changes. The menu is done with
  // it before its clear button can run.
  return &player.tracks[*player.current];
}

}  // namespace

void intermission_menu(gui::Ui& menu, App& app) {
  Mp3Player& player = app.media.intermission;
  menu.set_min_width(250);
  // A scan under way comes first, so its notice hides the count even when tracks are already
  // there.
  if (app.media.intermission_scan) {
    gui::weak_label(menu, tr("กำลังอ่านรายการเพลง…"));
  } else if (!player.tracks.empty()) {
    gui::weak_label(menu, trf("เลือกไว้ {}", trn("{} ไฟล์", static_cast<std::int64_t>(player.tracks.size()))));
  } else {
    gui::weak_label(menu, tr("ยังไม่ได้เลือกไฟล์เสียง"));
  }
  if (const MediaEntry* track = sounding_track(player))
    gui::label(menu, fmt::format("\u266A {}", track->name));
  gui::separator(menu);
  if (gui::button(menu, tr("เพิ่มไฟล์เสียง (MP3 …)"),
                  {.tooltip = tr("เลือกไฟล์ MP3 FLAC OGG WAV หลายไฟล์พร้อมกัน ใช้เป็นเพลงพื้นหลังตอนคั่นเวลา")})
          .clicked()) {
    open_dialog(app, {.kind = DialogKind::intermission_files, .start = default_music_folder(app)});
    menu.close_menu();
  }
  if (gui::button(menu, tr("เพิ่มโฟลเดอร์เพลง"),
                  {.tooltip = tr("เลือกโฟลเดอร์ เพลงทุกไฟล์ในโฟลเดอร์ (รวมโฟลเดอร์ย่อย) จะถูกใช้เป็นเพลงพื้นหลัง")})
          .clicked()) {
    open_dialog(app, {.kind = DialogKind::intermission_folder, .start = default_music_folder(app)});
    menu.close_menu();
  }
  if (gui::button(
          menu, tr("ล้างรายการ"),
          {.tooltip = tr("เอาเพลงพื้นหลังที่เลือกไว้ออกทั้งหมด (ไม่ลบไฟล์ในเครื่อง)"), .enabled = !player.tracks.empty()})
          .clicked()) {
    // Only the list goes: the files stay where they are. A walk of the old folders still under way would
    // fill it again.
    app.settings.intermission.paths.clear();
    app.media.intermission_scan = {};
    set_playlist(player, {});
    menu.close_menu();
  }
  gui::separator(menu);
  gui::label(menu, tr("ความดังเพลงพื้นหลัง"));
  slider_row(menu, app.settings.intermission.volume, 0.0, 1.0, {.decimals = 2})
      .tooltip(tr("ปรับความดังของเพลงพื้นหลังโหมดคั่นเวลา (แยกจากเสียงคาราโอเกะ)"));
}

}  // namespace zov::player::ui::bar
