// The recorded audio of the current song: its stems, or the one file of a painted song.
// stem_start.h begins the decoding, stem_poll.h takes it to the engine, stem_mix.h sets how it sounds.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/song_memory.h"
#include "synth/stem_mixer.h"
#include "synth/synth_control.h"
#include "zov_base/channel.h"
#include "zov_song/painted_song.h"

namespace zov::player {

// Audio that is ready for the engine, with the level that each stem starts at.
struct LoadedStems {
  SharedStems audio;
  std::vector<StemLevel> levels;
};

struct StemRate {
  double speed = 1;
  int key = 0;  // semitones
};

struct Stems {
  bool stem_song_on = false;   // a studio stem song is loaded
  bool song_stems_on = false;  // a MIDI song that carries stems is loaded
  std::optional<std::string> error;

  // One entry for each stem.
  std::vector<std::string> names;
  std::vector<float> gains;                       // dB that it starts at
  std::vector<std::optional<std::size_t>> roles;  // its slot in a locked mix
  std::vector<std::size_t> lead_stems;            // those that are the lead voice

  // Painted songs.
  std::optional<bool> guide_vocal;  // nothing for any other song
  song::ChannelLayout painted_layout = song::ChannelLayout::stereo;
  config::Prefs painted_prefs;

  Receiver<Result<LoadedStems>> job;

  // Following the speed: stem_stretch.h
  SharedStems kept;  // as recorded; every stretch starts from these
  StemRate wanted;
  double wanted_since = 0;
  Receiver<SharedStems> stretch_job;  // makes `wanted`

  bool has_tracks() const { return stem_song_on || song_stems_on; }
};

}  // namespace zov::player
