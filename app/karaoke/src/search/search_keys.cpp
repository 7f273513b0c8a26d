/*
 * Routes each key by the face that the search box shows, and reports whether the key was used.
 * Each face handles its own keys and passes the rest to `press_arrow`, where the sideways arrows
 * recall the last search and the vertical ones open the queue. Keys that remain unused give false,
 * so the caller can try them elsewhere.
 */
#include "search/search_keys.h"

#include "app/app.h"
#include "flow/now_playing.h"
#include "search/overlay.h"
#include "search/search_box.h"
#include "zov_base/utf8.h"

namespace zov::player {
namespace {

// The arrows lead from one face to another, unless the face that is shown has its own use for them.
bool press_arrow(App& app, SearchKey key) {
  using enum SearchKey;
  // Reached from the search face only with other keys, since Left and Right step through the hits
  // there.
  if (key == left || key == right) {
    recall_search(app, key == left ? Step::back : Step::forward);
    return true;
  }
  if (key != up && key != down && key != alt_up && key != alt_down) return false;
  // Opening the queue clears an active search first, so the query is gone afterwards, though not
  // `last_query`.
  open_overlay(app, OverlayPage::queue);
  return true;
}

bool press_while_closed(App& app, SearchKey key) {
  if (key != SearchKey::space) return press_arrow(app, key);
  // Without a current song the box stays closed, yet the key counts as used.
  app.search.detail_open = app.playing.current.has_value();
  return true;
}

bool press_in_detail(App& app, SearchKey key) {
  if (key != SearchKey::escape && key != SearchKey::space) return press_arrow(app, key);
  clear_search(app);
  return true;
}

void erase_last_character(App& app) {
  if (app.search.query.empty()) return;
  // Takes off a whole character, which in Thai is several bytes; cutting a single byte would leave
  // broken UTF-8.
  utf8::pop_back(app.search.query);
  rerun_search(app);
}

bool press_in_search(App& app, SearchKey key) {
  SearchBox& box = app.search;
  switch (key) {
    case SearchKey::escape: clear_search(app); break;
    case SearchKey::tab: toggle_lyric_search(app); break;
    // Enter counts as used even when there is no hit to queue.
    case SearchKey::enter: queue_selected_result(app); break;
    case SearchKey::left: step_hit(app, Step::back); break;
    case SearchKey::right: step_hit(app, Step::forward); break;
    case SearchKey::backspace: erase_last_character(app); break;
    case SearchKey::space:
      // The same flag makes `type_search` drop the space, so one press never both types and
      // toggles. Before any walk the key does nothing here, but is still used.
      if (box.moved_by_keys) box.show_details = !box.show_details;
      break;
    default: return press_arrow(app, key);
  }
  return true;
}

// Alt with an arrow moves the entry; at the end that it cannot pass, it steps as the arrow alone would.
SearchKey past_the_ends(SearchKey key, std::size_t place, std::size_t count) {
  // In a queue of three, Alt+Down at place 2 becomes Down, which wraps to place 0. The entry
  // itself stays where it is.
  if (key == SearchKey::alt_up && place == 0) return SearchKey::up;
  if (key == SearchKey::alt_down && place + 1 >= count) return SearchKey::down;
  return key;
}

// An empty queue has no use for Delete and Enter, which go on to the stage's keys.
bool press_in_queue(App& app, SearchKey key) {
  // The queue may have shrunk since the last key, so the place is held within it before it is
  // used.
  const std::size_t place = selected_entry(app);
  const std::size_t count = app.queue.songs.size();
  if (count == 0 && (key == SearchKey::del || key == SearchKey::enter)) return false;
  switch (past_the_ends(key, place, count)) {
    case SearchKey::escape: clear_search(app); break;
    // An empty queue is no special case: `stepped` then gives 0.
    case SearchKey::up: app.search.queue_selection = stepped(place, Step::back, count); break;
    case SearchKey::down: app.search.queue_selection = stepped(place, Step::forward, count); break;
    case SearchKey::alt_up: act_on_entry(app, QueueRowAction::move_up, place); break;
    case SearchKey::alt_down: act_on_entry(app, QueueRowAction::move_down, place); break;
    case SearchKey::del: act_on_entry(app, QueueRowAction::remove, place); break;
    case SearchKey::enter: act_on_entry(app, QueueRowAction::sing_now, place); break;
    // Left and Right get here and leave the queue for the recalled search; Space, Tab and
    // Backspace come back as unused.
    default: return press_arrow(app, key);
  }
  return true;
}

}  // namespace

bool press_search_key(App& app, SearchKey key) {
  switch (app.search.face()) {
    case SearchFace::closed: return press_while_closed(app, key);
    case SearchFace::search: return press_in_search(app, key);
    case SearchFace::queue: return press_in_queue(app, key);
    case SearchFace::detail: return press_in_detail(app, key);
  }
  return false;
}

}  // namespace zov::player
