#include "feel/family.h"

#include "feel/phrasing.h"

namespace zov::synth::human {
namespace {

constexpr int melody_channel = 8;

struct Programs {
  int first;
  int last;
  Family family;
};

constexpr Programs families[] = {
    {0, 7, Family::keys},           {8, 15, Family::percussion}, {16, 20, Family::synth},  // organs
    {21, 23, Family::winds},  // accordions and harmonica
    {24, 31, Family::guitar},       {32, 39, Family::bass},      {40, 44, Family::strings},
    {48, 51, Family::strings},      {56, 79, Family::winds},     {80, 103, Family::synth},
    {104, 107, Family::guitar},      // sitar to koto
    {108, 108, Family::percussion},  // kalimba
    {109, 109, Family::winds},       // bagpipe
    {110, 110, Family::strings},     // fiddle
    {111, 111, Family::winds},       // shanai
    {112, 115, Family::percussion},
};

}  // namespace

std::optional<Family> family_of(const MidiNote& note) {
  if (note.channel == midi::drum_channel) return Family::drums;
  for (const auto& [first, last, family] : families) {
    if (note.program < first || note.program > last) continue;
    // The singer follows the guide melody, so it is not phrased.
    if (note.channel == melody_channel && is_sustained(family)) break;
    return family;
  }
  return std::nullopt;
}

}  // namespace zov::synth::human
