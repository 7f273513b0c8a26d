#include "music/guitar_shapes.h"

#include <algorithm>

#include "zov_base/numeric.h"

namespace zov::player {
namespace {

using enum song::ChordKind;

constexpr int x = muted_string;
constexpr std::uint8_t c = 0, d = 2, e = 4, g = 7, a = 9;

struct OpenShape {
  song::Chord chord;
  GuitarShape frets;
};

// clang-format off
constexpr OpenShape open_shapes[] = {
    {{major, c},     {x, 3, 2, 0, 1, 0}},
    {{dominant7, c}, {x, 3, 2, 3, 1, 0}},
    {{major7, c},    {x, 3, 2, 0, 0, 0}},
    {{sus4, c},      {x, 3, 3, 0, 1, 1}},
    {{major, d},     {x, x, 0, 2, 3, 2}},
    {{minor, d},     {x, x, 0, 2, 3, 1}},
    {{dominant7, d}, {x, x, 0, 2, 1, 2}},
    {{minor7, d},    {x, x, 0, 2, 1, 1}},
    {{major7, d},    {x, x, 0, 2, 2, 2}},
    {{sus4, d},      {x, x, 0, 2, 3, 3}},
    {{major, g},     {3, 2, 0, 0, 0, 3}},
    {{dominant7, g}, {3, 2, 0, 0, 0, 1}},
    {{major7, g},    {3, 2, 0, 0, 0, 2}},
    {{sus4, g},      {3, 3, 0, 0, 1, 3}},
};

// The chords of A and of E, which a barre moves up the neck. In the order of `ChordKind`.
constexpr GuitarShape a_shapes[] = {
    {x, 0, 2, 2, 2, 0},
    {x, 0, 2, 2, 1, 0},
    {x, 0, 2, 0, 2, 0},
    {x, 0, 2, 0, 1, 0},
    {x, 0, 2, 1, 2, 0},
    {x, 0, 2, 2, 3, 0},
    {x, 0, 1, 2, 1, x},
};
constexpr GuitarShape e_shapes[] = {  // none is diminished
    {0, 2, 2, 1, 0, 0},
    {0, 2, 2, 0, 0, 0},
    {0, 2, 0, 1, 0, 0},
    {0, 2, 0, 0, 0, 0},
    {0, 2, 1, 1, 0, 0},
    {0, 2, 2, 2, 0, 0},
};
// clang-format on

GuitarShape barred(GuitarShape shape, int barre) {
  for (int& fret : shape) fret += fret == muted_string ? 0 : barre;
  return shape;
}

}  // namespace

GuitarShape guitar_shape(song::Chord chord) {
  const auto open = std::ranges::find(open_shapes, chord, &OpenShape::chord);
  if (open != std::end(open_shapes)) return open->frets;
  const auto kind = static_cast<std::size_t>(chord.kind);
  const int on_a = wrap(chord.root - a, 12);
  const int on_e = wrap(chord.root - e, 12);
  return chord.kind == dim || on_a < on_e ? barred(a_shapes[kind], on_a) : barred(e_shapes[kind], on_e);
}

int base_fret(const GuitarShape& shape) {
  constexpr int last_fret_by_the_nut = 4;
  int lowest = std::ranges::max(shape);
  if (lowest <= last_fret_by_the_nut) return 1;
  for (const int fret : shape) lowest = fret > 0 ? std::min(lowest, fret) : lowest;
  return lowest;
}

}  // namespace zov::player
