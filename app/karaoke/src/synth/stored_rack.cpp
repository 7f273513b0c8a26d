/*
 * Carries the rack and the choices that point into it between the settings and `synth.rack`.
 * `restore_rack` loads the banks that exist and notes in `absent` the missing ones with the routes
 * and choices that named them; `store_rack` later merges those notes back, unless the host has
 * chosen something else since. If none of the banks plays, `stand_in_when_silent` loads the
 * default one and remembers its path, so that it is not saved as the host's own choice.
 */
#include "synth/stored_rack.h"

#include <algorithm>
#include <ranges>

#include "app/app.h"
#include "app/host.h"
#include "app/toasts.h"
#include "assets/discovery.h"
#include "config/settings.h"
#include "synth/presets.h"
#include "synth/rack.h"
#include "zov_base/file.h"
#include "zov_base/path.h"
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

// The position in the rack becomes a path here, and a choice that points past the rack is dropped.
// The first four fields of Saved must keep this order.
template <class Saved, class Replaced>
void store_sound(const SynthControl& synth, std::vector<Saved>& list, Replaced replaced,
                 const PresetRef& sound) {
  if (sound.font >= synth.rack.entries.size()) return;
  list.push_back({replaced, synth.rack.entries[sound.font].path, sound.bank, sound.program});
}

bool is_one_of(const std::vector<std::string>& paths, std::string_view path) {
  return std::ranges::any_of(paths, [&](const std::string& listed) { return path::equal(listed, path); });
}

std::optional<std::size_t> position_of(const std::vector<std::string>& paths, std::string_view path) {
  const auto found =
      std::ranges::find_if(paths, [&](const std::string& listed) { return path::equal(listed, path); });
  if (found == paths.end()) return std::nullopt;
  return static_cast<std::size_t>(found - paths.begin());
}

std::string path_at(const SynthControl& synth, std::size_t index) {
  return index < synth.rack.entries.size() ? synth.rack.entries[index].path : std::string();
}

}  // namespace

void restore_rack(App& app, std::span<const std::string> paths) {
  SynthControl& synth = app.synth;
  const config::Settings& settings = app.settings;
  AbsentBanks& absent = synth.rack.absent;
  choose_rack_anew(synth);
  for (const auto& path : paths) {
    // Anything else that is there, as a named pipe, is for the reader to refuse with its reason.
    if (!exists(path)) {
      notify_error(app.toasts, trf("ไม่พบ SoundFont: {}", path));
      if (!is_one_of(absent.paths, path)) absent.paths.push_back(path);
      continue;
    }
    // Noted before the load, whatever its result: a bank that is there but cannot be read is not
    // an absent one.
    synth.rack.restored.push_back(path);
    if (const auto added = load_soundfonts(synth, path); !added)
      notify_error(app.toasts, added.error().message);
  }
  synth.rack.stand_in_due = !paths.empty();
  // Songs that play with no sound at all are worse than songs on the bank that came with the program.
  if (synth.rack.restored.empty()) stand_in_when_silent(app);

  for (std::size_t channel = 0; channel < channel_count; ++channel) {
    const auto stored = settings.sounds.routing[channel];
    // `stored` counts in `paths`, not in the rack. With A, B, C and B missing, a channel stored as
    // 2 finds C at rack position 1. A channel stored as 1 plays position 0 for now, while B and
    // the path of A are noted for `store_rack`.
    const auto routed = stored < paths.size() ? find_in_rack(synth, paths[stored]) : std::nullopt;
    synth.rack.routing[channel] = routed.value_or(0);
    if (routed || stored >= paths.size() || !is_one_of(absent.paths, paths[stored])) continue;
    absent.routes[channel] = paths[stored];
    absent.played_instead[channel] = path_at(synth, 0);
  }
  synth.rack.drum_lock = settings.sounds.drum_lock;
  for (const auto& saved : settings.sounds.instruments) {
    if (const auto sound = find_sound(synth, saved)) {
      // The mask keeps the key within 0 to 127; `store_rack` uses the same one to look it up.
      synth.rack.instruments[saved.instrument & 0x7F] = *sound;
    } else if (is_one_of(absent.paths, saved.font)) {
      absent.instruments.push_back(saved);
    }
  }
  for (const auto& saved : settings.sounds.pieces) {
    const auto sound = find_sound(synth, saved);
    if (sound && saved.piece < synth.rack.pieces.size()) {
      synth.rack.pieces[saved.piece] = sound;
    } else if (!sound && is_one_of(absent.paths, saved.font)) {
      absent.pieces.push_back(saved);
    }
  }
  // Applied only now, when the routing, the drum lock and the choices are all in place.
  apply_rack(synth);
  push_pin(synth, drum_channel);
}

void stand_in_when_silent(App& app) {
  SynthControl& synth = app.synth;
  // While banks are still loading the request stays due, so a later call can settle it. Once past
  // this line it is spent, whatever comes of it.
  if (!synth.rack.stand_in_due || is_rack_loading(synth)) return;
  synth.rack.stand_in_due = false;
  if (std::ranges::any_of(synth.rack.entries, [](const RackEntry& entry) { return entry.font != nullptr; }))
    return;
  // Our own bank among those that cannot be read leaves nothing to stand in with.
  const auto bank = find_default_bank(app.host.folders);
  if (!bank || find_in_rack(synth, *bank) || !load_soundfonts(synth, *bank)) return;
  synth.rack.stand_in = *bank;
  notify_error(app.toasts, trf("ใช้ SoundFont ที่มากับโปรแกรมแทน: {}", *bank));
}

void choose_rack_anew(SynthControl& synth) {
  synth.rack.absent = {};
  synth.rack.restored.clear();
  synth.rack.stand_in.reset();
}

void store_rack(const SynthControl& synth, config::Settings& settings) {
  settings.sounds.drum_lock = synth.rack.drum_lock;
  const auto& entries = synth.rack.entries;
  // Only the host's banks of the start, with the stand-in that plays for them: the host has chosen nothing
  // new.
  const auto own = [&](const RackEntry& entry) {
    return !synth.rack.stand_in || !path::equal(entry.path, *synth.rack.stand_in);
  };
  if (synth.rack.stand_in && std::ranges::equal(entries | std::views::filter(own), synth.rack.restored,
                                                path::equal, &RackEntry::path))
    return;

  const AbsentBanks& absent = synth.rack.absent;
  auto& stored = settings.sounds.soundfonts;
  stored.clear();
  for (const RackEntry& entry : entries) stored.push_back(entry.path);
  for (const auto& path : absent.paths) {
    // Absent banks go behind the rack's own, so rack positions remain valid as positions in
    // `stored`. With A in the rack and B absent the list is A, B, and a channel that waits for B
    // gets 1.
    if (stored.size() < max_rack_entries && !is_one_of(stored, path)) stored.push_back(path);
  }
  // A channel that the host has left as it was at the start plays its own bank again when it comes back.
  settings.sounds.routing = synth.rack.routing;
  for (std::size_t channel = 0; channel < channel_count; ++channel) {
    const auto& bank = absent.routes[channel];
    // Compared by path, since the entry may have moved. If the list was full and the absent bank
    // found no place, the channel keeps its present position.
    if (!bank || path_at(synth, synth.rack.routing[channel]) != absent.played_instead[channel]) continue;
    if (const auto at = position_of(stored, *bank)) settings.sounds.routing[channel] = *at;
  }

  auto& instruments = settings.sounds.instruments;
  instruments.clear();
  for (const auto& [program, sound] : synth.rack.instruments) store_sound(synth, instruments, program, sound);
  for (const auto& saved : absent.instruments) {
    // A choice made since the start wins over the saved one, which would otherwise be stored as a
    // second entry for the same instrument.
    const bool chosen_since = synth.rack.instruments.contains(saved.instrument & 0x7F);
    if (!chosen_since && is_one_of(stored, saved.font)) instruments.push_back(saved);
  }
  auto& pieces = settings.sounds.pieces;
  pieces.clear();
  for (std::size_t piece = 0; piece < synth.rack.pieces.size(); ++piece) {
    if (synth.rack.pieces[piece]) store_sound(synth, pieces, piece, *synth.rack.pieces[piece]);
  }
  for (const auto& saved : absent.pieces) {
    // The range is checked before the index. A piece number beyond the kit cannot have been chosen
    // since, so its saved entry is kept as it was read.
    const bool chosen_since = saved.piece < synth.rack.pieces.size() && synth.rack.pieces[saved.piece];
    if (!chosen_since && is_one_of(stored, saved.font)) pieces.push_back(saved);
  }
}

}  // namespace zov::player
