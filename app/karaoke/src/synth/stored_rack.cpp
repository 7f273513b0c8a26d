#include "synth/stored_rack.h"

#include "app/app.h"
#include "app/host.h"
#include "app/toasts.h"
#include "assets/discovery.h"
#include "config/settings.h"
#include "synth/presets.h"
#include "synth/rack.h"
#include "zov_base/file.h"
#include "zov_i18n/tr.h"

namespace zov::player {
namespace {

// Settings name a sound by its file, since positions in the rack change.
template <class Saved>
std::optional<PresetRef> find_sound(const SynthControl& synth, const Saved& saved) {
  const auto font = find_in_rack(synth, saved.font);
  if (!font) return std::nullopt;
  return PresetRef{*font, saved.bank, saved.program};
}

template <class Saved, class Replaced>
void store_sound(const SynthControl& synth, std::vector<Saved>& list, Replaced replaced,
                 const PresetRef& sound) {
  if (sound.font >= synth.rack.entries.size()) return;
  list.push_back({replaced, synth.rack.entries[sound.font].path, sound.bank, sound.program});
}

}  // namespace

void restore_rack(App& app, std::span<const std::string> paths) {
  SynthControl& synth = app.synth;
  const config::Settings& settings = app.settings;
  bool found_any = false;
  for (const auto& path : paths) {
    // Anything else that is there, as a named pipe, is for the reader to refuse with its reason.
    if (!exists(path)) {
      notify_error(app.toasts, trf("ไม่พบ SoundFont: {}", path));
      continue;
    }
    found_any = true;
    if (const auto added = load_soundfonts(synth, path); !added)
      notify_error(app.toasts, added.error().message);
  }
  // Songs that play with no sound at all are worse than songs on the bank that came with the program.
  if (!paths.empty() && !found_any) {
    if (const auto bank = find_default_bank(app.host.folders); bank && load_soundfonts(synth, *bank)) {
      synth.rack.stand_in = *bank;
      notify_error(app.toasts, trf("ใช้ SoundFont ที่มากับโปรแกรมแทน: {}", *bank));
    }
  }

  for (std::size_t channel = 0; channel < channel_count; ++channel) {
    const auto stored = settings.sounds.routing[channel];
    synth.rack.routing[channel] = stored < paths.size() ? find_in_rack(synth, paths[stored]).value_or(0) : 0;
  }
  synth.rack.drum_lock = settings.sounds.drum_lock;
  for (const auto& saved : settings.sounds.instruments) {
    if (const auto sound = find_sound(synth, saved)) synth.rack.instruments[saved.instrument & 0x7F] = *sound;
  }
  for (const auto& saved : settings.sounds.pieces) {
    const auto sound = find_sound(synth, saved);
    if (sound && saved.piece < synth.rack.pieces.size()) synth.rack.pieces[saved.piece] = sound;
  }
  apply_rack(synth);
  push_pin(synth, drum_channel);
}

void store_rack(const SynthControl& synth, config::Settings& settings) {
  settings.sounds.drum_lock = synth.rack.drum_lock;
  const auto& entries = synth.rack.entries;
  if (synth.rack.stand_in && entries.size() == 1 && entries[0].path == *synth.rack.stand_in) return;

  settings.sounds.soundfonts.clear();
  for (const RackEntry& entry : synth.rack.entries) settings.sounds.soundfonts.push_back(entry.path);
  settings.sounds.routing = synth.rack.routing;

  settings.sounds.instruments.clear();
  for (const auto& [program, sound] : synth.rack.instruments)
    store_sound(synth, settings.sounds.instruments, program, sound);
  settings.sounds.pieces.clear();
  for (std::size_t piece = 0; piece < synth.rack.pieces.size(); ++piece) {
    if (synth.rack.pieces[piece])
      store_sound(synth, settings.sounds.pieces, piece, *synth.rack.pieces[piece]);
  }
}

}  // namespace zov::player
