// A thread that repeats one step until its owner drops it, which waits for the step in hand.
#pragma once

#include <chrono>

#include "zov_base/thread.h"

namespace zov::player {

class LoopThread {
 public:
  using Pause = std::chrono::milliseconds;

  // `step` returns how long to rest before the next one. Dropping the thread cuts the rest short.
  template <class Step>
  static Result<LoopThread> start(std::string name, Step step) {
    auto owner = make_channel<bool>(1);
    auto loop = [gone = std::move(owner.receiver), step = std::move(step)]() mutable {
      while (gone.recv_for(step()).error() == RecvError::empty) continue;
    };
    return LoopThread(ZOV_TRY(start_thread(std::move(name), std::move(loop))), std::move(owner.sender));
  }

  LoopThread(LoopThread&&) = default;

 private:
  LoopThread(std::jthread thread, Sender<bool> owner)
      : thread_(std::move(thread)), owner_(std::move(owner)) {}

  std::jthread thread_;
  Sender<bool> owner_;  // never sends; it closes before the thread is joined
};

}  // namespace zov::player
