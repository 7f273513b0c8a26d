// Takes the other instruments' bleed and the room's noise out of a studio track, as suits its instrument.
#pragma once

#include <span>
#include <string_view>

namespace zov::player::stemclean {

// A band filter, then a soft gate that follows the track's own loudness. In place; `right` is empty for mono.
// Voices, unknown roles and audio that is very short or not finite are left as they are.
void clean(std::string_view role, float rate, std::span<float> left, std::span<float> right);

// 24 dB to the octave at either edge. An edge at 0 Hz is left open.
void band_filter(float high_pass, float low_pass, float rate, std::span<float> samples);

}  // namespace zov::player::stemclean
