// What a recorder's thread hands back when its owner joins it, and a flag that tells, without waiting,
// that it has ended. A thread that panicked ends with no result.
#pragma once

#include <atomic>
#include <optional>
#include <string>

#include "zov_base/result.h"

namespace zov::player {

// The reason given for a recorder whose thread ended by a panic.
std::string recorder_died();

template <class T>
struct ThreadOutcome {
  std::atomic<bool> finished{false};
  std::optional<T> result;  // written before `finished`

  // Sets `finished` however the thread's body leaves, a panic too.
  struct Mark {
    ThreadOutcome& outcome;
    ~Mark() { outcome.finished.store(true, std::memory_order_release); }
  };
};

// Where a folder vanished while its file was open, some systems leave no file and report nothing.
Result<> check_still_there(const std::string& path);

}  // namespace zov::player
