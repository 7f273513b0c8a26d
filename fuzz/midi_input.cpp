// Any bytes from a MIDI device, of any kind and cut anywhere, are played, taken as a learned or bound
// control, or ignored, and the frame that carries the controls out keeps the mixer within its ranges.
#include "config/settings.h"
#include "midi/midi_apply.h"
#include "midi/midi_in.h"
#include "midi/midi_io.h"
#include "midi/test_ports.h"
#include "support/test_app.h"
#include "synth/mixer.h"
#include "zov_base/panic.h"

namespace {

using namespace zov;
using namespace zov::player;
using config::Action;
using config::Trigger;

struct Player {
  Player() {
    app.host.midi = &ports;
    app.start();
    app.finish_starting();
  }

  TestPorts ports;
  TestApp app{{.settings =
                   [](config::Settings& settings) {
                     settings.midi.ins = {"Keys"};
                     settings.midi.binds = {{{Trigger::Kind::cc, 0, 7}, {Action::Kind::master_volume}},
                                            {{Trigger::Kind::cc, 3, 20}, {Action::Kind::channel_volume, 3}},
                                            {{Trigger::Kind::note, 9, 36}, {Action::Kind::channel_mute, 200}},
                                            {{Trigger::Kind::note, 0, 60}, {Action::Kind::key_up}}};
                   },
               .started = false}};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Player player;
  App& app = player.app;
  // The first byte says how the rest is cut into messages, and whether a control is being learned.
  if (size == 0) return 0;
  const std::size_t cut = data[0] % 4 + 1;
  if (data[0] & 0x80) {
    app.midi.learning = Action{static_cast<Action::Kind>(data[0] % 10), data[0]};
    app.midi.midi_in->learning = true;
  }
  for (std::size_t at = 1; at < size; at += cut) {
    const std::size_t length = std::min(cut + (data[at] == 0xF0 ? size : 0), size - at);
    player.ports.play("Keys", Bytes(data + at, data + at + length));
  }
  apply_midi_binds(app);
  for (const auto& strip : app.synth.mixer.channels) {
    ensure(strip.gain_db >= -60 && strip.gain_db <= 12, "a learned fader left the fader's range");
  }
  ensure(app.synth.mixer.volume >= 0 && app.synth.mixer.volume <= 1, "a learned volume left its range");
  const auto& binds = app.settings.midi.binds;
  for (std::size_t a = 0; a < binds.size(); ++a) {
    for (std::size_t b = a + 1; b < binds.size(); ++b) {
      ensure(binds[a].trigger != binds[b].trigger && !(binds[a].action == binds[b].action),
             "learning kept a binding that the new one clashed with");
    }
  }
  return 0;
}
