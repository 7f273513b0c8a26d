#include "device/rate_conversion.h"

namespace zov::synth::audio {

// JACK runs at its server's rate, which the streams take; PulseAudio and ALSA's plug-ins convert.
bool system_converts_rates() {
  return true;
}

}  // namespace zov::synth::audio
