// What the player remembers of single songs, found again by the song's uid.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "zov_synth/params.h"

namespace zov::config {

struct SongCut {
  std::string uid;
  double start = 0;  // seconds
  double end = 0;    // 0 plays to the song's own end

  bool operator==(const SongCut&) const = default;
};

struct StemSave {
  std::size_t slot = 0;  // which of the song's stems
  float gain_db = 0;
  bool mute = false;
  float pan = 0;
  bool solo = false;
  synth::EqCurve eq;
  synth::StemFx fx;

  bool operator==(const StemSave&) const = default;
};

// The sound of painted songs.
struct Prefs {
  float volume_db = 0;
  synth::EqCurve eq;

  bool operator==(const Prefs&) const = default;
};

// A mix locked to a song. Read from a file, its lists may have any length.
struct SongMix {
  std::string uid;
  std::vector<synth::StripParams> channels;
  std::vector<synth::StripParams> kit;
  std::int32_t key = 0;  // semitones
  double speed = 1;
  std::vector<std::optional<std::uint64_t>> pins;  // per channel, the index of the preset pinned to it
  std::optional<synth::FxParams> fx;
  std::optional<Prefs> zovm;
  std::vector<StemSave> stems;

  bool operator==(const SongMix&) const = default;
};

}  // namespace zov::config
