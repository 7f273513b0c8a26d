// A command's label says what running it now would do.
#include "app/app.h"
#include "app/screen_actions.h"
#include "app/shell.h"
#include "command/command_list.h"
#include "config/settings.h"
#include "flow/now_playing.h"
#include "flow/play_queue.h"
#include "mix/mixer_window.h"
#include "music/note_names.h"
#include "rhythm/song_beat.h"
#include "synth/mixer.h"
#include "synth/synth_control.h"
#include "synth/transport.h"
#include "zov_i18n/tr.h"

namespace zov::player {
namespace {

// Only the label is translated; the value is put in as it comes.
std::string with_value(std::string_view label, std::string_view value) {
  return fmt::format("{}  ·  {}", tr(label), value);
}

// The change is added to the tempo as heard, not to the song's own: 120 BPM at speed 1.05 is 126,
// so `faster` shows 127 BPM. The text is rounded to a whole number, the speed is not.
std::string bpm_text(const App& app, double change) {
  return fmt::format("{:.0f} BPM", base_bpm(app) * app.synth.transport.speed + change);
}

std::string next_song_label(const PlayQueue& queue) {
  return queue.songs.empty() ? trf("เพลงถัดไป (คิวว่าง)") : trf("เพลงถัดไป: {}", queue.songs.front().title);
}

// For the commands whose label holds no value.
std::string_view plain_label(const App& app, Command command) {
  const config::Settings& settings = app.settings;
  switch (command) {
    case Command::play_pause:
      // Names what pressing does, so it is the opposite of the state. Paused and stopped both give
      // the label for playing.
      return app.synth.transport.play_state == PlayState::playing ? "พักเพลง" : "เล่นเพลง";
    case Command::restart: return "ร้องใหม่ตั้งแต่ต้น";
    case Command::stop: return "หยุด";
    case Command::speed_reset: return "ความเร็วปกติ (100%)";
    case Command::search_songs: return "ค้นหาเพลง";
    case Command::clear_queue: return "ล้างคิว";
    case Command::melody:
      // The same rule: with the melody off, the label offers to switch it on. The mixer, full
      // screen, second screen and clock below follow it too.
      return app.synth.mixer.melody_off ? "เปิดเมโลดี้ร้องนำ (ช่อง 9)" : "ปิดเมโลดี้ร้องนำ (ช่อง 9)";
    case Command::mixer: return app.mixer_window.open ? "ปิดมิกเซอร์" : "เปิดมิกเซอร์";
    case Command::reset_mixer: return "รีเซ็ตมิกเซอร์แชนแนลของเพลงนี้";
    case Command::master_effects: return "เอฟเฟกต์รวม 10 ช่องในมิกเซอร์ (EQ, คอมเพรสเซอร์, ดีเลย์, รีเวิร์บ…)";
    case Command::sound_panel: return "เสียงและ SoundFont (แชนแนล, เครื่องดนตรี, ชุดกลอง)";
    case Command::add_sound_file: return "เพิ่มไฟล์เสียง (SF2 · SF3 · SFZ · ZOVSF)…";
    case Command::full_screen: return app.shell.fullscreen ? "ออกจากเต็มจอ" : "เต็มจอ";
    case Command::second_screen:
      return settings.stage.second_screen.open ? "ปิดจอที่สอง"
                                               : "เปิดจอที่สอง (เนื้อร้องอย่างเดียว สำหรับทีวี / โปรเจกเตอร์)";
    case Command::next_picture: return "รูปพื้นหลังถัดไป (โฟลเดอร์รูป)";
    case Command::clock: return settings.stage.show_clock ? "ซ่อนนาฬิกา" : "แสดงนาฬิกา";
    case Command::add_song_folder: return "เพิ่มโฟลเดอร์เพลง (NCN / .zov)…";
    case Command::rescan: return "สแกนคลังเพลงใหม่";
    case Command::show_settings: return "ตั้งค่า";
    case Command::show_about: return "เกี่ยวกับ ZOV KARAOKE";
    // Reached by commands that `command_label` writes itself and by those outside the command
    // list, such as `play` or `setlist`. A command added to the list needs a text here or there,
    // or its row has no label.
    default: return {};
  }
}

}  // namespace

std::string key_label(const App& app, int shift) {
  const auto& current = app.playing.current;
  // The shift counts from the song's own key, not from the key that is sounding. Without a song, a
  // known key or a name for the shifted key, the shift stands alone.
  const auto name = current && current->song.key ? transpose_name(*current->song.key, shift) : std::nullopt;
  return name ? fmt::format("{} ({})", *name, fmt_signed(shift)) : fmt_signed(shift);
}

std::string command_label(const App& app, Command command) {
  switch (command) {
    case Command::next: return next_song_label(app.queue);
    // Shows the key that the press would lead to: at +2 this says +3, and the next label +1.
    case Command::key_up: return with_value("เพิ่มคีย์", key_label(app, app.synth.transport.key + 1));
    case Command::key_down: return with_value("ลดคีย์", key_label(app, app.synth.transport.key - 1));
    // A shift of 0 names the song's own key, whatever is sounding now.
    case Command::key_reset: return with_value("คีย์เดิมของเพลง", key_label(app, 0));
    case Command::faster: return with_value("เร็วขึ้น", bpm_text(app, +1));
    case Command::slower: return with_value("ช้าลง", bpm_text(app, -1));
    case Command::show_queue: return fmt::format("{} ({})", tr("คิวเพลง"), app.queue.songs.size());
    case Command::cycle_lyric_mode:
      // Names the mode that comes next, not the one in use, since that is what the command
      // switches to.
      return trf("เนื้อร้องแบบ{}", tr(lyric_mode_name(next_lyric_mode(app.settings.lyrics.mode))));
    // `plain_label` returns the untranslated text, and this is the one place that translates it.
    default: return std::string(tr(plain_label(app, command)));
  }
}

}  // namespace zov::player
