// Values by id that are forgotten when nobody has asked for them in a while.
#pragma once

#include <unordered_map>

#include "zov_gui/id.h"

namespace zov::gui {

template <class T>
class FadingMap {
 public:
  // The reference stays good for the frame.
  T& operator[](Id id) {
    Slot& slot = slots_[id];
    slot.used = true;
    return slot.value;
  }

  void end_frame() {
    if (++frames_ % frames_between_sweeps != 0) return;
    std::erase_if(slots_, [](const auto& entry) { return !entry.second.used; });
    for (auto& [id, slot] : slots_) slot.used = false;
  }

 private:
  static constexpr unsigned frames_between_sweeps = 1024;

  struct Slot {
    T value = {};
    bool used = false;
  };

  std::unordered_map<Id, Slot, Id::Hash> slots_;
  unsigned frames_ = 0;
};

}  // namespace zov::gui
