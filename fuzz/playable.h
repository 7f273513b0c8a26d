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

}  // namespace zov::fuzz
