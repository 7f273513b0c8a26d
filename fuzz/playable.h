// What the engine relies on in every instrument, whichever reader made it.
#pragma once

#include "zov_base/panic.h"
#include "zov_base/result.h"
#include "zov_synth/instrument/instrument.h"

namespace zov::fuzz {

inline void ensure_playable(const Result<synth::Instrument>& instrument) {
  if (!instrument) return;
  for (const auto& preset : instrument->presets) {
    for (const auto& r : preset.regions) {
      ensure(r.offset < r.end && r.end <= r.sample->frames, "a region leaves its sample");
      ensure(r.offset <= r.loop_start && r.loop_start <= r.loop_end && r.loop_end <= r.end,
             "a loop leaves its region");
      ensure(!r.loops() || r.loop_end - r.loop_start >= 2, "a loop is too short");
      ensure(r.lokey <= r.hikey && r.lovel <= r.hivel, "a range is upside down");
    }
  }
}

// No bank makes far more than its bytes hold: a region for each byte of its text and tables beside the few
// that any bank may have, and samples of 64 values for each byte of the files they come from beside a few
// seconds, as real banks need.
inline void ensure_bounded(const Result<synth::Instrument>& instrument, std::size_t text_bytes,
                           std::size_t sample_file_bytes) {
  if (!instrument) return;
  std::size_t regions = 0;
  for (const auto& preset : instrument->presets) regions += preset.regions.size();
  ensure(regions <= 16'384 + text_bytes, "the bank makes more regions than its bytes allow");
  ensure(instrument->sample_bytes <= 2 * ((std::size_t{1} << 21) + 64 * sample_file_bytes),
         "the bank's samples come to more than its bytes allow");
}

}  // namespace zov::fuzz
