/*
 * Applies the user's changes to the instruments' sound to the synth. The melody, guitar and free
 * kit choices are written to the settings as well, while the WAV drums are tracked here only
 * through the rack's entries and the drum channel's routing. Both note remedies go through
 * `cut_all_notes`, and both free kit functions through `use_kit_files`.
 */
#include "sound/sound_actions.h"

#include <algorithm>

#include "app/app.h"
#include "app/host.h"
#include "app/toasts.h"
#include "assets/discovery.h"
#include "config/settings.h"
#include "mix/mix_memory.h"
#include "synth/mixer.h"
#include "synth/rack.h"
#include "synth/send.h"
#include "synth/transport.h"

namespace zov::player {
namespace {

constexpr std::uint8_t real_guitar_feel = 70;

// Loads the folder as a rack entry and points the drum channel at it. Either failure returns with
// an error toast before the routing is touched, so the drums stay as they were.
void use_wav_drums(App& app) {
  const auto folder = find_drum_wav_dir(app.host.folders);
  if (!folder) return report_error(app.toasts, "ไม่พบโฟลเดอร์ zov Drums (วางไว้ข้างตัวโปรแกรม)");
  const auto entry = load_soundfonts(app.synth, *folder);
  if (!entry) return report_error(app.toasts, entry.error().message);

  app.synth.rack.routing[drum_channel] = *entry;
  apply_rack(app.synth);
  notify(app.toasts, "ใช้เสียงกลองจากไฟล์ WAV (zov Drums)");
}

void drop_wav_drums(App& app) {
  // The kit is found by its path, not by the drum channel's routing. Without one in the rack
  // nothing changes and no toast appears.
  const auto& rack = app.synth.rack.entries;
  const auto kit = std::ranges::find_if(rack, is_kit_folder, &RackEntry::path);
  if (kit == rack.end()) return;
  remove_soundfont(app.synth, static_cast<std::size_t>(kit - rack.begin()));
  notify(app.toasts, "กลับไปใช้เสียงกลองของ SoundFont");
}

// The settings and the synth get the same files and switch, so the next start restores what is
// heard now.
void use_kit_files(App& app, KitFiles files, bool on) {
  app.settings.kit.files.assign(files.begin(), files.end());
  app.settings.kit.free = on;
  set_drum_kit(app.synth, files, on);
}

}  // namespace

namespace {

void cut_all_notes(SynthControl& synth, bool reload) {
  send(synth, cmd::CutAllNotes{});
  if (reload) rebuild_slots(synth);
  // The cut also pauses the engine.
  if (synth.transport.play_state == PlayState::playing) play(synth);
}

}  // namespace

void cut_hanging_notes(App& app) {
  cut_all_notes(app.synth, false);
  notify(app.toasts, "ตัดเสียงค้างทั้งหมดแล้ว");
}

void reload_instruments(App& app, ShowPass) {
  cut_all_notes(app.synth, true);
  notify(app.toasts, "รีเซ็ตเสียงทั้งหมดแล้ว (โหลดเครื่องดนตรีใหม่)");
}

void toggle_melody(App& app) {
  // Flips what the synth has in force, not the stored value, so the switch works even where the
  // two differ.
  app.settings.mixer.melody_off = !app.synth.mixer.melody_off;
  set_melody_off(app.synth, app.settings.mixer.melody_off);
  notify(app.toasts, app.settings.mixer.melody_off ? "ปิดเมโลดี้ร้องนำ (ช่อง 9)" : "เปิดเมโลดี้ร้องนำ (ช่อง 9)");
}

void toggle_real_guitar(App& app) {
  config::Settings& settings = app.settings;
  settings.feel.guitar_real = !settings.feel.guitar_real;
  if (!settings.feel.guitar_real) {
    undo_strip_changes(app.synth, app.mix.pending_strips);
    return notify(app.toasts, "กีตาร์สมจริง: ปิด");
  }
  // Raises the amount but never lowers it: 40 becomes 70, and 85 stays. Switching the guitar off
  // again does not bring the 40 back.
  if (settings.feel.guitar < real_guitar_feel) {
    settings.feel.guitar = real_guitar_feel;
    set_human_feel(app.synth, human_amounts(settings));
  }
  notify(
      app.toasts,
      "กีตาร์สมจริง: เปิด (กีตาร์ของเพลงจะถูกปรับเสียงให้เหมือนเล่นผ่านแอมป์ และเปิดการเล่นเหมือนคนจริงของกีตาร์ให้อย่างน้อย 70%)");
}

void toggle_wav_drums(App& app, bool on) {
  if (on) {
    use_wav_drums(app);
  } else {
    drop_wav_drums(app);
  }
}

bool uses_wav_drums(const App& app) {
  // The routing may hold a number that is no rack entry, so it is checked before it is used as an
  // index.
  const std::size_t entry = app.synth.rack.routing[drum_channel];
  return entry < app.synth.rack.entries.size() && is_kit_folder(app.synth.rack.entries[entry].path);
}

void set_rack_font(App& app, std::size_t piece, std::optional<std::string> path) {
  KitFiles files = app.synth.rack.kit_files;
  if (piece >= files.size()) return;
  // Taking a file away leaves the kit on or off as it was.
  const bool on = app.synth.rack.kit_free || path;
  files[piece] = std::move(path);
  use_kit_files(app, std::move(files), on);
}

void reload_rack(App& app, bool on) {
  use_kit_files(app, app.synth.rack.kit_files, on);
}

}  // namespace zov::player
