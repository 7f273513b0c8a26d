#include "gear/insert_catalogue.h"

namespace zov::player::gear {
namespace {

constexpr Families guitar = family_bit(InsertFamily::guitar);
constexpr Families bass = family_bit(InsertFamily::bass);
constexpr Families drums = family_bit(InsertFamily::drums);

bool belongs_to_rig(synth::InsertKind kind) {
  return kind >= synth::InsertKind::amp_clean && kind <= synth::InsertKind::cabinet;
}

}  // namespace

constexpr std::array<InsertEntry, synth::insert_kind_count> INSERT_CATALOGUE = {{
    {"EQ 3 Band"},
    {"Compressor"},
    {"Limiter"},
    {"Delay"},
    {"Reverb"},
    {"Chorus"},
    {"Drive"},
    {"Filter"},
    {"Stereo Width"},
    {"Gate"},
    {"De-esser"},
    {"Flanger"},
    {"Phaser"},
    {"Tremolo / Auto-pan"},
    {"Exciter"},
    {"Pitch Shift"},
    {"Guitar Amp · Clean", guitar},
    {"Guitar Amp · Crunch", guitar},
    {"Guitar Amp · Lead", guitar},
    {"Bass Amp", bass},
    {"Guitar Cabinet", guitar},
    {"Overdrive Pedal", guitar | bass},
    {"Distortion Pedal", guitar | bass},
    {"Fuzz Pedal", guitar | bass},
    {"Wah Pedal", guitar},
    {"Tape Warmth"},
    {"Drum Punch", drums},
}};

const InsertEntry& insert_entry(synth::InsertKind kind) {
  static constexpr InsertEntry unknown{};  // for a number that no kind has
  const auto index = static_cast<std::size_t>(kind);
  return index < INSERT_CATALOGUE.size() ? INSERT_CATALOGUE[index] : unknown;
}

std::string_view insert_label(synth::InsertKind kind) {
  return insert_entry(kind).label;
}

std::vector<InsertPick> flat_insert_picks(InsertFamily family) {
  std::vector<InsertPick> picks{std::nullopt};
  for (std::size_t index = 0; index < INSERT_CATALOGUE.size(); ++index) {
    const auto kind = static_cast<synth::InsertKind>(index);
    const Families made_for = INSERT_CATALOGUE[index].families;
    if (belongs_to_rig(kind) || (made_for != 0 && (made_for & family_bit(family)) == 0)) continue;
    picks.push_back(kind);
  }
  return picks;
}

}  // namespace zov::player::gear
