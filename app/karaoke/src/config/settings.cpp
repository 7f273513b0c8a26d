#include "config/settings.h"

namespace zov::config {

synth::InsertSlots<synth::master_slot_count> default_inserts() {
  return {
      synth::InsertParams{.kind = synth::InsertKind::reverb, .values = {35, 50, 100, 6}},
      synth::InsertParams{.kind = synth::InsertKind::limiter, .values = {0, -1, 80, 0}},
  };
}

Settings default_settings(const Machine& machine) {
  const bool weak = machine.processors <= 2;
  const bool modest = machine.processors <= 4;
  Settings settings;
  settings.audio_steady = weak     ? AudioSteady::very_steady
                          : modest ? AudioSteady::steady
                                   : AudioSteady::normal;
  settings.lowspec = weak;
  settings.background = default_background(machine.background_folder);
  return settings;
}

}  // namespace zov::config
