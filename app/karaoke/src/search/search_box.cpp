/*
 * Holds the logic behind the search box: typing, walking through hits, recalling the last query,
 * and acting on queue entries. Edits of the query go through `rerun_search`, which resets the
 * selection and has the library search again. What is shown follows from `face`, and closing swaps
 * in a fresh box, so state that must outlive it has to be carried over by hand.
 */
#include "search/search_box.h"

#include <algorithm>
#include <cmath>

#include "app/app.h"
#include "app/host.h"
#include "command/show_pass.h"
#include "config/settings.h"
#include "flow/now_playing.h"
#include "library/library.h"
#include "search/preview_loader.h"
#include "search/queue_places.h"
#include "synth/transport.h"
#include "zov_base/unicode.h"
#include "zov_base/utf8.h"

namespace zov::player {
namespace {

constexpr double idle_check_period = 0.3;  // seconds

// 0 is never.
std::uint32_t idle_limit(SearchFace face, const config::Settings& settings) {
  // The two lists have limits of their own; the current song's details never time out.
  if (face == SearchFace::queue) return settings.library.queue_timeout_secs;
  return face == SearchFace::search ? settings.library.search_timeout_secs : 0;
}

void search_library(Library& library, const std::string& query) {
  library.query = query;
  library.search();
}

std::optional<std::size_t> hit_of_current_song(const App& app) {
  if (!app.playing.current) return std::nullopt;
  const songdb::Location& sung = app.playing.current->song.location;
  // The walk ends at the first row for which the library has no hit.
  for (std::size_t row = 0; const songdb::Song* song = app.library.hit(row); ++row) {
    if (same_location(song->location, sung)) return row;
  }
  return std::nullopt;
}

void walk_to_hit(SearchBox& box, std::size_t row) {
  box.selection = row;
  box.moved_by_keys = true;
  // A key or speed chosen for one hit must not pass to the next.
  box.pick = {};
}

}  // namespace

// Several flags may be set at once, and the order here decides: details cover the queue, and the
// queue covers the search. A query that is not empty shows the search even when `open` is false.
SearchFace SearchBox::face() const {
  if (detail_open) return SearchFace::detail;
  if (queue_open) return SearchFace::queue;
  return open || !query.empty() ? SearchFace::search : SearchFace::closed;
}

bool SearchBox::is_speed_changed() const {
  // Speeds are fractions that may not be exact, so they are compared with a tolerance well below
  // one per cent.
  return std::abs(pick.speed - 1) > 0.001;
}

std::size_t selected_hit(const App& app) {
  return held_within(app.search.selection, app.library.hits.size());
}

std::size_t selected_entry(const App& app) {
  return held_within(app.search.queue_selection, app.queue.songs.size());
}

void clear_search(App& app) {
  SearchBox fresh;
  fresh.last_query = std::move(app.search.last_query);
  app.search = std::move(fresh);  // the previews read so far stay for the next search
  // Must come before the search, or the full list would be sought among the lyrics.
  app.library.in_lyrics = false;
  search_library(app.library, "");
}

void close_search(App& app) {
  if (app.search.is_active()) clear_search(app);
}

void close_idle_search(App& app) {
  SearchBox& box = app.search;
  const std::uint32_t limit = idle_limit(box.face(), app.settings);
  if (limit == 0) return;
  // The first frame only starts the clock. With a limit of 20 and a start at 100, the box closes
  // on the first frame at 120 or later.
  if (!box.last_input_at) box.last_input_at = app.now;
  if (app.now - *box.last_input_at >= limit) {
    clear_search(app);
  } else {
    // Without input there might be no further frame, and the limit would pass unnoticed.
    app.host.repaint(idle_check_period);
  }
}

bool type_search(App& app, std::string_view typed) {
  SearchBox& box = app.search;
  const std::size_t length_before = box.query.size();
  for (const char32_t code : utf8::decode(typed)) {
    // A space cannot begin a query, and after a walk through the hits it belongs to the details: "
    // ab" typed into an empty box gives "ab".
    const bool is_stray_space = code == ' ' && (box.query.empty() || box.moved_by_keys);
    if (is_control(code) || is_stray_space) continue;
    utf8::append(box.query, code);
  }
  // Control characters and stray spaces alone leave the length as it was; the selection and the
  // shown face then stay too.
  if (box.query.size() == length_before) return false;
  box.queue_open = box.detail_open = false;
  rerun_search(app);
  return true;
}

void rerun_search(App& app) {
  SearchBox& box = app.search;
  box.selection = 0;
  box.moved_by_keys = box.show_details = false;
  box.pick = {};
  // An empty query is not searched for, as that would list every song. The hits are cleared
  // instead, and `open` keeps the box in view.
  if (!box.query.empty()) return search_library(app.library, box.query);
  box.open = true;
  app.library.query.clear();
  app.library.hits.clear();
}

void toggle_lyric_search(App& app) {
  app.library.in_lyrics = !app.library.in_lyrics;
  rerun_search(app);
}

void recall_search(App& app, Step step) {
  SearchBox& box = app.search;
  box.queue_open = box.detail_open = false;
  box.query = box.last_query;
  search_library(app.library, box.query);
  const std::size_t count = app.library.hits.size();
  if (count == 0) return;

  // Without the current song among them, the step leads round the end to the first or the last hit.
  const std::size_t from = hit_of_current_song(app).value_or(step == Step::forward ? count - 1 : 0);
  // With 5 hits and no current song among them, forward starts at 4 and wraps to 0, while back
  // starts at 0 and wraps to 4.
  walk_to_hit(box, stepped(from, step, count));
  box.open = true;
  box.show_details = false;
}

void step_hit(App& app, Step step) {
  const std::size_t count = app.library.hits.size();
  if (count > 0) walk_to_hit(app.search, stepped(selected_hit(app), step, count));
}

void nudge_pick_key(SearchBox& box, int semitones) {
  box.pick.key = std::clamp(box.pick.key + semitones, -max_key_shift, max_key_shift);
}

void nudge_pick_speed(SearchBox& box, int percent) {
  // Rounding to whole per cents first keeps small errors from adding up over many nudges: 1.05
  // becomes 105, plus 5 is 110, and the speed is 1.1.
  box.pick.speed = std::clamp((std::round(box.pick.speed * 100) + percent) / 100, min_speed, max_speed);
}

bool queue_selected_result(App& app) {
  const songdb::Song* hit = app.library.hit(selected_hit(app));
  if (!hit) return false;
  // A copy is needed: closing the box searches again, which changes the hits that the pointer
  // leads into.
  songdb::Song song = *hit;

  SearchBox& box = app.search;
  std::optional<KeyAndSpeed> booked;
  // `booked` stays empty unless advanced mode is on and the key or speed differs from the song's
  // own.
  if (app.settings.ui.advanced && (box.pick.key != 0 || box.is_speed_changed())) booked = box.pick;
  // Stored before closing, since `clear_search` carries `last_query` over but drops `query`.
  if (!box.query.empty()) box.last_query = box.query;
  close_search(app);
  queue_song(app, std::move(song), booked);
  return true;
}

void act_on_entry(App& app, QueueRowAction action, std::size_t place) {
  if (place >= app.queue.songs.size()) return;
  std::size_t& selection = app.search.queue_selection;
  switch (action) {
    case QueueRowAction::select: selection = place; break;
    case QueueRowAction::sing_now:
      // The pass is asked for first, so that a refusal leaves the queue panel open.
      if (const auto pass = show_pass(app, LockedButton::sing_now)) {
        close_search(app);
        play_queued(app, place, *pass);
      }
      break;
    case QueueRowAction::move_up:
      // At place 0, `place - 1` would wrap round to a huge number. Moving down needs no such
      // check, as `move_queued` refuses a place beyond the end.
      if (place > 0 && move_queued(app.queue, place, place - 1)) selection = place - 1;
      break;
    case QueueRowAction::move_down:
      if (move_queued(app.queue, place, place + 1)) selection = place + 1;
      break;
    case QueueRowAction::remove:
      remove_queued(app.queue, place);
      // Removing the last of three entries while it is selected brings the selection from 2 to 1.
      selection = selected_entry(app);
      break;
  }
}

}  // namespace zov::player
