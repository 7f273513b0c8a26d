// Reads a signal between its frames: the engine's innermost loop, in the widest form that the processor has.
// Every form adds its products in the same order, so all machines render the same samples.
#pragma once

#include <span>

#include "resample/kernel.h"

namespace zov::synth {

enum class InstructionSet { scalar, sse2, avx2 };

InstructionSet best_instruction_set();

// `out[i]` becomes the signal at `places[i]`. The taps of frame n start at `window[n]`: the window begins
// `kernel.lead()` frames before frame 0.
void interpolate(const Kernel& kernel, const float* window, std::span<const Place> places, float* out,
                 InstructionSet set = best_instruction_set());

namespace vectorised {

// Each does as many whole vectors as there are, and tells how many places that was.
std::size_t sinc_sse2(Kernel::Rows rows, const float* window, std::span<const Place> places, float* out);
std::size_t sinc_avx2(Kernel::Rows rows, const float* window, std::span<const Place> places, float* out);
std::size_t cubic_sse2(Kernel::Rows rows, const float* window, std::span<const Place> places, float* out);

}  // namespace vectorised
}  // namespace zov::synth
