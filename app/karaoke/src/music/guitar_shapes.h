// How a chord is gripped on a guitar in standard tuning.
#pragma once

#include <array>

#include "zov_song/chordfind.h"

namespace zov::player {

inline constexpr int muted_string = -1;

// A fret for each string, from the low E. 0 is the open string.
using GuitarShape = std::array<int, 6>;

// The open shape where there is one, or else the barre nearest the nut.
GuitarShape guitar_shape(song::Chord chord);
// The fret at the top of a diagram that shows the whole shape.
int base_fret(const GuitarShape& shape);

}  // namespace zov::player
