#include "midi/midi_out.h"

#include "zov_base/overloaded.h"
#include "zov_base/thread.h"
#include "zov_platform/scheduling.h"

namespace zov::player {
namespace {

constexpr std::size_t queue_capacity = 1024;
// The audio thread that fills the feed may wake nobody, so the feed is looked at this often.
constexpr std::chrono::milliseconds feed_interval(1);

}  // namespace

Result<std::unique_ptr<MidiOut>> MidiOut::start(std::unique_ptr<MidiOutConnection> port, Feed& feed,
                                                const ModuleControls& controls) {
  while (feed.try_pop()) continue;
  auto queue = make_channel<Item>(queue_capacity);
  auto out = std::make_unique<MidiOut>();
  out->controls_ = controls;
  out->items_ = std::move(queue.sender);
  out->reset();
  auto body = [module = ModuleDriver(std::move(port), controls), &feed,
               items = std::move(queue.receiver)]() mutable { run(std::move(module), feed, items); };
  out->thread_ = ZOV_TRY(start_thread("midi-out", std::move(body)));
  return out;
}

// The queue is emptied before each message of the feed, so that a reset or a new key is never overtaken by
// the notes that were meant to follow it.
void MidiOut::run(ModuleDriver module, Feed& feed, const Receiver<Item>& items) {
  platform::raise_thread_priority();
  const Overloaded handle{[&](Reset) { module.reset(); },
                          [&](const ModuleControls& controls) { module.set_controls(controls); },
                          [&](synth::MidiMessage message) { module.send(message); }};
  while (true) {
    const auto message = feed.try_pop();
    auto item = message ? items.try_recv() : items.recv_for(feed_interval);
    for (; item; item = items.try_recv()) std::visit(handle, *item);
    if (item.error() == RecvError::closed) return;
    if (message) module.play(*message);
  }
}

void MidiOut::set_controls(const ModuleControls& controls) {
  if (controls != controls_ && items_.try_send(controls) == SendStatus::sent) controls_ = controls;
}

void MidiOut::reset() {
  items_.try_send(Reset{});
}

void MidiOut::send_live(synth::MidiMessage message) const {
  items_.try_send(message);
}

}  // namespace zov::player
