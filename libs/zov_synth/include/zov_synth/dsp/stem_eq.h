// The filter sections of an eight-band `EqCurve`.
#pragma once

#include <array>

#include "zov_synth/dsp/eq_stage.h"
#include "zov_synth/params.h"

namespace zov::synth::stemeq {

using Stages = std::array<EqStage, EqCurve::band_count>;

// The curve must be clamped.
Stages design(float rate, const EqCurve& curve);

}  // namespace zov::synth::stemeq
