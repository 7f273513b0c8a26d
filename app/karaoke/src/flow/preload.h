// The head of the queue is prepared on a worker, so that its start reads no file.
#pragma once

#include "flow/prepared_song.h"
#include "zov_base/channel.h"

namespace zov::player {

struct Preload {
  songdb::Song song;
  Receiver<Result<PreparedSong>> job;
  std::optional<Result<PreparedSong>> result;
};

// Once a frame: keeps the preload on the queue's head.
void poll_preload(App& app);

// Both prepare the song on the spot when the preload has not got it yet.
// The first empties the preload; the second gives null for a song that will not open.
Result<PreparedSong> take_prepared(App& app, const songdb::Song& song);
const PreparedSong* prepared_queue_head(App& app);

}  // namespace zov::player
