// The lite player's queue: the waiting songs, each with a button that sings it now and one that removes it.
#pragma once

#include <optional>

#include "flow/play_queue.h"
#include "zov_gui/ui.h"

namespace zov::player::lite {

// Places in the queue as the page showed it, counted from 0.
struct QueueClicks {
  std::optional<std::size_t> sing_now;
  std::optional<std::size_t> remove;
};

QueueClicks lite_queue_page(gui::Ui& ui, const PlayQueue& queue);

}  // namespace zov::player::lite
