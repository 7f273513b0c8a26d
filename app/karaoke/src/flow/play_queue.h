// The songs that wait to be sung. A place beyond the end of the queue is ignored.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "command/show_pass.h"
#include "zov_songdb/song.h"

namespace zov::player {

class App;
struct Preload;

struct KeyAndSpeed {
  int key = 0;  // semitones
  double speed = 1;
};

struct PlayQueue {
  std::deque<songdb::Song> songs;                       // the front is next
  std::map<std::string, KeyAndSpeed> queued_key_speed;  // by uid; taken when that song starts
  bool end_after_song = false;
  std::optional<double> gap_timer;   // when the pause between two songs is over
  std::shared_ptr<Preload> preload;  // preload.h
};

// No song is being sung, not even a stopped one, and none waits.
bool starts_at_once(const App& app);
// Starts the song at once, or else puts it last. It starts with `booked`, if that is given.
void queue_song(App& app, songdb::Song song, std::optional<KeyAndSpeed> booked = {});
// Starts the song at once, in place of the one that plays, with `booked` if that is given. False when it
// cannot be opened.
bool start_now(App& app, songdb::Song song, std::optional<KeyAndSpeed> booked = {});
// Starts the first song of the queue that will open, or stops when there is none.
void play_next(App& app);
// Takes an entry out of the queue and starts it.
void play_queued(App& app, std::size_t place, ShowPass);

// A song's booked key and speed go with its last entry.
void remove_queued(PlayQueue& queue, std::size_t place);
void clear_queue(PlayQueue& queue, ShowPass);

void toggle_end_after_song(App& app);

}  // namespace zov::player
