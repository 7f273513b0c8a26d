/*
 * Builds the starting settings from the processor count and the background folder, and looks up
 * the mix locked to a song.
 */
#include "config/settings.h"

#include <algorithm>

namespace zov::config {

synth::InsertSlots<synth::master_slot_count> default_inserts() {
  return {
      synth::InsertParams{.kind = synth::InsertKind::reverb, .values = {35, 50, 100, 6}},
      synth::InsertParams{.kind = synth::InsertKind::limiter, .values = {0, -1, 80, 0}},
  };
}

Settings default_settings(const Machine& machine) {
  // Two processors set both flags, so weak has to be tested first below. Four give steady without
  // lowspec, eight give normal.
  const bool weak = machine.processors <= 2;
  const bool modest = machine.processors <= 4;
  Settings settings;
  settings.engine.audio_steady = weak     ? AudioSteady::very_steady
                                 : modest ? AudioSteady::steady
                                          : AudioSteady::normal;
  settings.engine.lowspec = weak;
  settings.stage.background = default_background(machine.background_folder);
  return settings;
}

const SongMix* find_song_mix(const Settings& settings, std::string_view uid) {
  const auto mix = std::ranges::find(settings.songs.mixes, uid, &SongMix::uid);
  // Points into the settings' own list, so it holds only until that list changes.
  return mix == settings.songs.mixes.end() ? nullptr : &*mix;
}

}  // namespace zov::config
