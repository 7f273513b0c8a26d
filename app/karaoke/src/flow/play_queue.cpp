/*
 * Decides which song starts and when: a request either starts at once or waits in app.queue, and
 * play_next works through what waits. The starts here go through start_booked, which keeps the
 * bookings in step with the entries.
 */
#include "flow/play_queue.h"

#include <algorithm>

#include "app/app.h"
#include "app/toasts.h"
#include "flow/medley.h"
#include "flow/now_playing.h"
#include "flow/start_song.h"
#include "synth/transport.h"
#include "zov_i18n/tr.h"

namespace zov::player {
namespace {

// A paused song still counts as busy; one whose transport is fresh does not.
bool is_busy(const App& app) {
  return app.playing.current && !app.playing.song_done && app.synth.transport.play_state != PlayState::fresh;
}

// The place must be inside the queue; callers check it.
songdb::Song take_entry(PlayQueue& queue, std::size_t place) {
  const auto entry = queue.songs.begin() + static_cast<std::ptrdiff_t>(place);
  songdb::Song song = std::move(*entry);
  queue.songs.erase(entry);
  return song;
}

// The same song can be queued more than once under one booking, so the booking goes only with the
// last entry.
void forget_booking_unless_queued(PlayQueue& queue, const std::string& uid) {
  if (std::ranges::count(queue.songs, uid, &songdb::Song::uid) == 0) queue.queued_key_speed.erase(uid);
}

bool start_booked(App& app, const songdb::Song& song) {
  const bool started = start_song(app, song);
  // Comes after start_song, so that the booking is still there while the song starts.
  forget_booking_unless_queued(app.queue, song.uid);
  return started;
}

}  // namespace

bool starts_at_once(const App& app) {
  return !is_busy(app) && app.queue.songs.empty();
}

void queue_song(App& app, songdb::Song song, std::optional<KeyAndSpeed> booked) {
  if (booked) app.queue.queued_key_speed[song.uid] = *booked;
  if (!starts_at_once(app)) {
    // Uses the title before the song is moved into the queue.
    notify(app.toasts, trf("เพิ่มในคิว: {}", song.title));
    app.queue.songs.push_back(std::move(song));
  } else {
    start_booked(app, song);
  }
}

bool start_now(App& app, songdb::Song song, std::optional<KeyAndSpeed> booked) {
  if (booked) app.queue.queued_key_speed[song.uid] = *booked;
  return start_booked(app, song);
}

void play_next(App& app) {
  while (!app.queue.songs.empty()) {
    // The entry leaves the queue before it is tried, so a song that won't open is dropped and the
    // loop ends.
    if (start_booked(app, take_entry(app.queue, 0))) return;
  }
  stop(app.synth);
  app.playing.play_timer.reset();
  app.playing.song_done = app.playing.current.has_value();
  app.medley.advancing = app.medley.song_ended = false;
}

void play_queued(App& app, std::size_t place, ShowPass) {
  if (place < app.queue.songs.size()) start_booked(app, take_entry(app.queue, place));
}

void remove_queued(PlayQueue& queue, std::size_t place) {
  // The entry is already gone when the remaining ones are counted.
  if (place < queue.songs.size()) forget_booking_unless_queued(queue, take_entry(queue, place).uid);
}

void clear_queue(PlayQueue& queue, ShowPass) {
  queue.songs.clear();
  queue.queued_key_speed.clear();
}

void toggle_end_after_song(App& app) {
  app.queue.end_after_song = !app.queue.end_after_song;
  notify(app.toasts,
         app.queue.end_after_song ? "จบหลังเพลงนี้: เปิด — เพลงนี้จบแล้วจะหยุด ไม่ต่อเพลงในคิว" : "จบหลังเพลงนี้: ปิด");
}

}  // namespace zov::player
