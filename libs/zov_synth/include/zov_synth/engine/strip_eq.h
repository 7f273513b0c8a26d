// The equaliser of a channel strip or group: two filters, two shelves and six peaks.
#pragma once

#include <array>

#include "zov_synth/dsp/eq_stage.h"
#include "zov_synth/params.h"

namespace zov::synth {

using StripEqStages = std::array<EqStage, 10>;

// The bands as they are set, whether or not `eq_off` passes them by.
StripEqStages strip_eq_stages(const StripParams& strip, float rate);
// What those stages do to the level at `freq`, for drawing the curve.
float strip_eq_response_db(const StripParams& strip, float rate, float freq);

}  // namespace zov::synth
