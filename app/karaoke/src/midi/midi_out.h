// An open MIDI output, and the thread that carries the engine's song to it.
#pragma once

#include <thread>
#include <variant>

#include "midi/module_driver.h"
#include "zov_base/channel.h"
#include "zov_base/lock_free_queue.h"

namespace zov::player {

class MidiOut {
 public:
  using Feed = LockFreeQueue<synth::MidiMessage>;

  // The module is reset first, and gets nothing that was in the feed before. The feed must outlive the
  // output.
  static Result<std::unique_ptr<MidiOut>> start(std::unique_ptr<MidiOutConnection> port, Feed& feed,
                                                const ModuleControls& controls);
  // Waits until the notes are released and the port is closed.
  ~MidiOut() = default;

  // None of these waits; what does not fit in the thread's queue is dropped.
  void set_controls(const ModuleControls& controls);
  void reset();
  void send_live(synth::MidiMessage message) const;  // from any thread

 private:
  struct Reset {};
  using Item = std::variant<Reset, ModuleControls, synth::MidiMessage>;

  static void run(ModuleDriver module, Feed& feed, const Receiver<Item>& items);

  ModuleControls controls_;  // the last that reached the queue
  std::jthread thread_;
  Sender<Item> items_;  // closes before the thread is joined
};

}  // namespace zov::player
