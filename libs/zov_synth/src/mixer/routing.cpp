/*
 * Chooses where a strip's sound goes: to which group, or by a split map to which output pairs.
 * Both choices look at the strip's index first, for drums and melody, and at its program only for
 * what remains.
 */
#include "zov_synth/engine/routing.h"

#include "zov_synth/engine/sizes.h"
#include "zov_synth/instrument/drum_map.h"

namespace zov::synth {
namespace {

struct ProgramRange {
  std::uint8_t first;
  std::uint8_t last;
  Group group;
};

// Both ends are included. Programs in the gaps, such as 47 or 52, fall through to the keys.
constexpr ProgramRange grouped_programs[] = {
    {22, 22, Group::winds},      // harmonica
    {24, 39, Group::plucked},    // guitars and basses
    {40, 44, Group::strings},    // violin to tremolo strings
    {45, 46, Group::plucked},    // pizzicato and harp
    {48, 51, Group::strings},    // ensembles
    {56, 79, Group::winds},      // brass, reeds and pipes
    {104, 108, Group::plucked},  // sitar to kalimba
    {109, 109, Group::winds},    // bagpipe
    {110, 110, Group::strings},  // fiddle
    {111, 111, Group::winds},    // shanai
};

// First program of each family, in ascending order. It must begin with 0, or the search in
// program_family could run past the front.
constexpr std::uint8_t family_starts[] = {0,  8,  16, 24, 26, 29, 32,  40,  48,
                                          56, 64, 72, 80, 88, 96, 104, 112, 120};
static_assert(std::size(family_starts) == std::tuple_size_v<decltype(SplitMap::family_mask)>);

}  // namespace

Group group_of(std::size_t strip, std::uint8_t program) {
  if (strip == midi::drum_channel || strip >= first_piece_strip) return Group::drums;
  if (strip == melody_channel) return Group::melody;
  for (const auto& range : grouped_programs) {
    if (range.first <= program && program <= range.last) return range.group;
  }
  return Group::keys;
}

// Searches from the top down: program 27 passes over 120 to 29 and stops at 26, which is family 4.
std::size_t program_family(std::uint8_t program) {
  std::size_t family = std::size(family_starts) - 1;
  while (program < family_starts[family]) --family;
  return family;
}

// Piece strips count from first_piece_strip, so the first of them reads kit_mask[0]. The drum
// channel's own strip uses the mask of the other pieces.
std::uint16_t split_mask(const SplitMap& map, std::size_t strip, std::uint8_t program) {
  if (strip >= first_piece_strip) return map.kit_mask[strip - first_piece_strip];
  if (strip == midi::drum_channel) return map.kit_mask[index_of(DrumPiece::other)];
  if (strip == melody_channel) return map.melody_mask;
  return map.family_mask[program_family(program)];
}

}  // namespace zov::synth
