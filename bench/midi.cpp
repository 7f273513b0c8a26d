// `midi`: a full queue of learned controls (a fader on a channel, a pad on play and pause, the master
// volume) carried out in one frame, and the heap allocations that makes once warm. The player keeps to
// 1 ms and none.
#include "allocations.h"
#include "bench.h"
#include "config/settings.h"
#include "midi/midi_apply.h"
#include "midi/midi_in.h"
#include "midi/midi_io.h"
#include "midi/test_ports.h"
#include "support/test_app.h"
#include "zov_base/time.h"

namespace zov::bench {
namespace {

using config::Action;
using config::Trigger;
using player::MidiIn;

constexpr int rounds = 50;

void fill_queue(player::TestPorts& ports) {
  for (std::size_t event = 0; event < MidiIn::event_capacity; ++event) {
    const auto value = static_cast<std::uint8_t>(event % 128);
    switch (event % 3) {
      case 0: ports.play("Keys", {0xB3, 20, value}); break;
      case 1: ports.play("Keys", {0x99, 36, static_cast<std::uint8_t>(event % 2 ? 100 : 0)}); break;
      default: ports.play("Keys", {0xB0, 7, value}); break;
    }
  }
}

Result<Figures> measure_midi(Arguments) {
  player::TestPorts ports;
  player::TestApp app({.settings =
                           [](config::Settings& settings) {
                             settings.midi.ins = {"Keys"};
                             settings.midi.binds = {
                                 {{Trigger::Kind::cc, 3, 20}, {Action::Kind::channel_volume, 3}},
                                 {{Trigger::Kind::note, 9, 36}, {Action::Kind::play_pause}},
                                 {{Trigger::Kind::cc, 0, 7}, {Action::Kind::master_volume}},
                             };
                           },
                       .started = false});
  app.host.midi = &ports;
  app.start();
  app.finish_starting();

  std::vector<double> times;
  std::uint64_t allocations = 0;
  for (int round = 0; round <= rounds; ++round) {
    fill_queue(ports);
    const auto before = allocations_so_far();
    const double start = steady_seconds();
    player::apply_midi_binds(app);
    const double ms = (steady_seconds() - start) * 1000;
    if (round == 0) continue;  // warms the buffers
    allocations += allocations_so_far() - before;
    times.push_back(ms);
    app.frame();  // the engine takes what it was sent
  }
  std::ranges::sort(times);
  return Figures{
      {"events_per_frame", MidiIn::event_capacity},
      {"median_ms", times[times.size() / 2]},
      {"longest_ms", times.back()},
      {"allocations_per_frame", static_cast<double>(allocations) / rounds},
  };
}

const Verb verb("midi", "", measure_midi);

}  // namespace
}  // namespace zov::bench
