// The UI thread's end of a worker with one result (see `start_job`), and the release of large objects.
#pragma once

#include <optional>

#include "zov_base/thread.h"
#include "zov_platform/scheduling.h"

namespace zov::player {

// Nothing while the job runs, or when there is none. Once it has ended the receiver is dropped, and a worker
// that died gives `if_died()`.
template <class T, class Fallback>
std::optional<T> take_result(Receiver<T>& job, Fallback if_died) {
  if (!job) return std::nullopt;
  auto received = job.try_recv();
  if (!received && received.error() == RecvError::empty) return std::nullopt;
  job = {};
  return received ? T(std::move(*received)) : T(if_died());
}

// Frees the object on a thread that nobody waits for, or here when no thread can be had.
template <class T>
void drop_on_low_priority(T object) {
  start_worker("zov-free", [object = std::move(object)] { platform::lower_thread_priority(); });
}

}  // namespace zov::player
