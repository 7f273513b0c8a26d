// Turns a recorded sung part into the notes that were sung: the YIN method on a mono copy at about 11 kHz,
// a five-frame median, and runs of one note. Slow: for a worker.
#pragma once

#include <span>
#include <vector>

#include "flow/now_playing.h"

namespace zov::player::pitchtrack {

// The innermost loop, the difference function, in every instruction set. All give the same sums.
enum class Kernel : std::uint8_t { scalar, sse2, avx2 };

// The best that this processor has.
Kernel fastest_kernel();

// Notes sorted by start, in seconds from the first sample; two that follow each other directly overlap by one
// hop. A mono source passes its samples twice. Input that cannot be tracked, of any length or rate, gives
// none.
std::vector<NoteSegment> track(std::span<const float> left, std::span<const float> right, float rate);
std::vector<NoteSegment> track(std::span<const float> left, std::span<const float> right, float rate,
                               Kernel kernel);

// d(τ) = Σ (x[j] - x[j + τ])² over j below `width`, for τ from 1 to `max_lag`, into `out[τ]`.
void differences(const float* x, std::size_t width, std::size_t max_lag, float* out, Kernel kernel);

}  // namespace zov::player::pitchtrack
