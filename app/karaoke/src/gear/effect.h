// An insert as the tables of ready-made sounds write it down: a kind and its knobs.
#pragma once

#include "zov_synth/params.h"

namespace zov::player::gear {

struct Effect {
  synth::InsertKind kind;
  synth::InsertValues values;  // in the order of the kind's knobs; 0 past the last
};

// Held to the kind's ranges.
inline synth::InsertParams insert_of(const Effect& effect, bool bypass = false) {
  return synth::InsertParams{.kind = effect.kind, .bypass = bypass, .values = effect.values}.clamp();
}

}  // namespace zov::player::gear
