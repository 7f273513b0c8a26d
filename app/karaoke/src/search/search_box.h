// The type-to-search box of the karaoke screen, with its three faces: a hit, the queue, the current song.
// The hits themselves are the library's.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "flow/play_queue.h"
#include "search/selection.h"

namespace zov::player {

enum class SearchFace : std::uint8_t { closed, search, queue, detail };

struct SearchBox {
  std::string query;
  std::string last_query;  // of the last pick; it outlives the box
  bool open = false;       // shown although the query is empty
  bool queue_open = false;
  bool detail_open = false;

  // Either may lie beyond its list: read them through `selected_hit` and `selected_entry`.
  std::size_t selection = 0;
  std::size_t queue_selection = 0;
  bool moved_by_keys = false;  // Space then shows the details, and is not typed
  bool show_details = false;
  KeyAndSpeed pick;  // what the selected hit would start with

  std::optional<double> last_input_at;  // the idle clock, which starts when the box is first shown
  std::string preview_path;
  double preview_started_at = 0;

  SearchFace face() const;
  bool is_active() const { return face() != SearchFace::closed; }
  bool is_speed_changed() const;
};

// 0 for an empty list.
std::size_t selected_hit(const App& app);
std::size_t selected_entry(const App& app);

// Closes the box, and leaves the library listing every song.
void clear_search(App& app);
// Only if it is active.
void close_search(App& app);
// Each frame in which it is shown. Its time limits are settings.
void close_idle_search(App& app);

// True when anything was added to the query.
bool type_search(App& app, std::string_view typed);
// After an edit of the query. An empty one leaves the box open, with no hits.
void rerun_search(App& app);
void toggle_lyric_search(App& app);
// Brings the last query back, and selects the hit one step from the current song.
void recall_search(App& app, Step step);
void step_hit(App& app, Step step);

// By semitones and by per cent, within what the engine can play.
void nudge_pick_key(SearchBox& box, int semitones);
void nudge_pick_speed(SearchBox& box, int percent);
// Closes the box and hands the selected hit to the queue. False when there is none.
bool queue_selected_result(App& app);

enum class QueueRowAction : std::uint8_t { select, sing_now, move_up, move_down, remove };
// In the queue panel. A place beyond the queue is ignored.
void act_on_entry(App& app, QueueRowAction action, std::size_t place);

}  // namespace zov::player
