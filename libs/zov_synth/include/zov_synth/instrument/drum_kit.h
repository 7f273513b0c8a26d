// Drum kit folders: a kit.sfz, or WAV files whose names begin with their MIDI key.
#pragma once

#include "zov_base/result.h"
#include "zov_synth/instrument/drum_map.h"
#include "zov_synth/instrument/instrument.h"

namespace zov::synth::drumkit {

// In the order of `DrumPiece`.
using PieceFiles = std::array<std::optional<std::string>, drum_piece_count>;

struct Options {
  PieceFiles piece_files;     // WAV files that replace the folder's sounds
  bool pieces_only = false;   // one preset of the piece files alone, in place of the three variants
  SharedInstrument fallback;  // its first drum preset fills the keys that the kit leaves silent
};

// The kit comes as programs 0, 1 and 2 of the drum bank, which differ in tuning and in the samples they pick.
// A file that cannot be read becomes a warning.
Result<Instrument> load(std::string_view folder, const Options& options = {});

}  // namespace zov::synth::drumkit
