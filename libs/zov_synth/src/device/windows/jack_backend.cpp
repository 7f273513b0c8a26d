/*
 * Windows gets no JACK backend here: callers receive null and must expect it.
 */
#include "device/jack_backend.h"

namespace zov::synth::audio {

AudioBackend* jack_backend() {
  return nullptr;
}

}  // namespace zov::synth::audio
