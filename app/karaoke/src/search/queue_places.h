// Finding songs in the play queue, and changing their order.
#pragma once

#include <string_view>
#include <vector>

#include "flow/play_queue.h"

namespace zov::player {

// The places of the entries whose "code title artist" contains the filter, in any letter case.
std::vector<std::size_t> queue_matches(const PlayQueue& queue, std::string_view filter);
// Of its first entry.
std::optional<std::size_t> place_in_queue(const PlayQueue& queue, const songdb::Song& song);

// The entries between close up. False, and nothing moves, when either place is beyond the queue.
bool move_queued(PlayQueue& queue, std::size_t from, std::size_t to);
// Ahead of all that wait, with a toast.
void queue_as_next(App& app, songdb::Song song);

}  // namespace zov::player
