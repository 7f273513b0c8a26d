// Float samples, full scale at 1, as signed 16-bit: the form of every recording that is not MP3.
#pragma once

#include <algorithm>
#include <cstdint>

namespace zov::record {

// Clamps to -1..1, scales by 32767 and drops the fraction; NaN gives 0. So -1 gives -32767, not -32768.
inline std::int16_t pcm16(float sample) {
  if (sample != sample) return 0;
  return static_cast<std::int16_t>(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
}

}  // namespace zov::record
