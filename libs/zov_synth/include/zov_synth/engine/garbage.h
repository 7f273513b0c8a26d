// What the engine has let go of, on its way to a thread that may free memory.
#pragma once

#include <memory>
#include <variant>

#include "zov_base/lock_free_queue.h"
#include "zov_synth/effects/insert.h"
#include "zov_synth/engine/clips.h"
#include "zov_synth/engine/slot_layout.h"

namespace zov::synth {

struct Smf;

// Whoever pops one from the queue drops it.
using Garbage = std::variant<SlotPtr, std::shared_ptr<const Smf>, std::unique_ptr<ProgramMap>,
                             std::unique_ptr<Insert>, SharedStems, SharedClip, std::shared_ptr<ClickQueue>>;

class ReleaseQueue : public LockFreeQueue<Garbage> {
 public:
  ReleaseQueue() : LockFreeQueue(1024) {}

  // Never waits: when the queue is full, the object is dropped on the spot.
  template <class Pointer>
  void release(Pointer object) {
    if (object) try_push(std::move(object));
  }
};

}  // namespace zov::synth
