// Ready-made drum sounds and master chains: the ten drum styles, and for each music style a chain of master
// inserts fitted to the venue. Every change is stored in the mixer's mirrors and sent at once.
#pragma once

#include <span>
#include <vector>

#include "synth/mixer.h"
#include "synth/synth_control.h"

namespace zov::player::genre_presets {

struct DrumStyle {
  float kick_low_db = 0;       // at 80 Hz
  float snare_hmid_db = 0;     // at 3500 Hz
  float snare_reverb_mix = 0;  // percent; 0 or less: no reverb
  float tom_reverb_mix = 0;
  float cymbal_high_db = 0;  // at 8000 Hz
  float kick_hmid_db = 0;    // at 3500 Hz, when not 0
  float snare_low_db = 0;    // at 200 Hz
};

inline constexpr std::size_t drum_style_count = 10;
inline constexpr std::size_t genre_count = 10;
inline constexpr std::size_t venue_count = 7;
// The 14 pieces' gains, then those of groups 0, 1, 3, 4 and 5.
inline constexpr std::size_t level_count = 19;

struct DrumStyleName {
  std::string_view name;  // through `tr`
  std::string_view description;
};
extern const std::array<DrumStyleName, drum_style_count> drum_style_names;

// Style 9, "dry studio", for any index past the table.
DrumStyle drum_style(std::size_t index);
synth::StripParams piece_strip(const synth::StripParams& current, std::size_t piece, const DrumStyle& style);
void apply_group_style(SynthControl& synth, std::size_t index);
PerPiece<float> group_levels(std::size_t index);
std::vector<float> snapshot_groups(const SynthControl& synth);
// As far as the list reaches; a value past the 19th is ignored.
void restore_groups(SynthControl& synth, std::span<const float> levels);
void reset_groups(SynthControl& synth);

// The chain of a style fitted to a venue, as it goes on the master: at most 10 inserts.
std::vector<synth::InsertParams> master_inserts(std::size_t genre, std::size_t venue);
void master_chain(SynthControl& synth, std::size_t genre, std::size_t venue);
void clear_master(SynthControl& synth);

}  // namespace zov::player::genre_presets
