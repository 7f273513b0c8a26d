// Whether a stream may run at another rate than its device's, which the system then converts.
#pragma once

namespace zov::synth::audio {

bool system_converts_rates();

}  // namespace zov::synth::audio
