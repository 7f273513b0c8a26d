/*
 * Carries out what the set-list window asks for. The window's requests arrive as actions:
 * carry_out hands each to sing_now, queue_item or load_list, which check that the song files are
 * there and pass the entry's key and speed to the player or the queue as a booking. The other
 * functions edit the lists and the panel's state in place. A search runs from refresh_search
 * through shown_hits and pick_song to add_picked, so refresh_search has to run after a rescan
 * before there are hits to show again.
 */
#include "setlist/set_lists.h"

#include <algorithm>
#include <cmath>

#include "app/app.h"
#include "app/shell.h"
#include "app/toasts.h"
#include "command/show_pass.h"
#include "flow/now_playing.h"
#include "flow/play_queue.h"
#include "search/song_text.h"
#include "synth/synth_control.h"
#include "synth/transport.h"
#include "zov_base/unicode.h"
#include "zov_i18n/tr.h"
#include "zov_songdb/song_db.h"

namespace zov::player {
namespace {

constexpr std::size_t hits_shown = 6;

// An entry at the song's own key and tempo books nothing, so that it leaves an earlier booking alone.
std::optional<KeyAndSpeed> booking_of(const config::SetItem& item) {
  // A tolerance, since the speed is a double: 1.0000005 still counts as the song's own tempo, 1.05
  // does not.
  constexpr double same_speed = 0.000001;
  if (item.key == 0 && std::abs(item.speed - 1) <= same_speed) return std::nullopt;
  return KeyAndSpeed{.key = item.key, .speed = item.speed};
}

void book(PlayQueue& queue, const config::SetItem& item) {
  // Bookings are keyed by the song's uid, so this replaces an earlier booking of the same song. An
  // entry that books nothing leaves that one standing.
  if (const auto booked = booking_of(item)) queue.queued_key_speed[item.song.uid] = *booked;
}

// False, with the toast, when the entry's files have gone since the window was drawn.
bool is_there(App& app, const config::SetItem& item) {
  if (item.song.files_exist()) return true;
  notify_error(app.toasts, trf("หาไฟล์ของเพลง {} ไม่พบ", item.song.title));
  return false;
}

void tell_skipped(App& app, std::size_t skipped) {
  if (skipped > 0)
    notify_error(app.toasts, trn("หาไฟล์ของ {} เพลงไม่พบ จึงข้ามไป", static_cast<std::int64_t>(skipped)));
}

}  // namespace

bool may_sing_now(const App& app) {
  return !locked_in_show(app, LockedButton::sing_now);
}

void sing_now(App& app, const config::SetItem& item) {
  // The files are checked first, so show_pass is not called for a song that could not be sung.
  if (is_there(app, item) && show_pass(app, LockedButton::sing_now))
    start_now(app, item.song, booking_of(item));
}

void queue_item(App& app, const config::SetItem& item) {
  if (is_there(app, item)) queue_song(app, item.song, booking_of(item));
}

void load_list(App& app, std::span<const config::SetItem> items) {
  // Pointers into the caller's items, which must stay in place until the load is done.
  std::vector<const config::SetItem*> kept;
  for (const config::SetItem& item : items) {
    if (item.song.files_exist()) kept.push_back(&item);
  }
  const std::size_t skipped = items.size() - kept.size();
  // With nothing playable only the skipped toast appears. Past this line `kept` has a first song,
  // which subspan(1) and front() rely on.
  if (kept.empty()) return tell_skipped(app, skipped);

  PlayQueue& queue = app.queue;
  // Booked before anything starts, because the songs go on without a key or speed of their own,
  // both into the queue and into start_now.
  for (const config::SetItem* item : kept) book(queue, *item);
  if (starts_at_once(app)) {
    // The rest is queued before the first song starts, so that play_next already finds it if that
    // song will not open.
    for (const config::SetItem* item : std::span(kept).subspan(1)) queue.songs.push_back(item->song);
    // A first song that will not open hands over to the next, as the queue does, rather than leave the
    // list waiting in silence.
    const std::uint64_t loads = app.playing.loads;
    if (!start_now(app, kept.front()->song)) play_next(app);
    // A changed load count is the sign that a song was loaded, the first or a later one. Without
    // it the success toast is left out.
    if (app.playing.loads != loads) {
      notify(app.toasts,
             trn("โหลดลิสต์แล้ว: เล่นเพลงแรก อีก {} เพลงอยู่ในคิว", static_cast<std::int64_t>(queue.songs.size())));
    }
  } else {
    for (const config::SetItem* item : kept) queue.songs.push_back(item->song);
    notify(app.toasts, trn("ใส่ {} เพลงเข้าคิวแล้ว", static_cast<std::int64_t>(kept.size())));
  }
  tell_skipped(app, skipped);
}

void carry_out(App& app, std::span<const SetListAction> actions) {
  for (const SetListAction& action : actions) {
    switch (action.kind) {
      case SetListAction::Kind::sing_now:
        // The single-song kinds use the first item alone. The check matters because front() on an
        // empty vector is undefined.
        if (!action.items.empty()) sing_now(app, action.items.front());
        break;
      case SetListAction::Kind::queue:
        if (!action.items.empty()) queue_item(app, action.items.front());
        break;
      case SetListAction::Kind::load_list: load_list(app, action.items); break;
    }
  }
}

void keep_selection(const std::vector<config::SetList>& lists, SetListPanel& panel) {
  // With no lists at all the selection is still 0, which points at nothing, so users of `selected`
  // check it against the size.
  if (panel.selected >= lists.size()) panel.selected = 0;
}

std::string_view new_list_name(const SetListPanel& panel) {
  return trim(panel.new_name);
}

bool create_list(std::vector<config::SetList>& lists, SetListPanel& panel) {
  const std::string_view name = new_list_name(panel);
  if (name.empty()) return false;
  // The name is a view into new_name, so it is copied here, before the field is cleared.
  lists.push_back({.name = std::string(name)});
  panel.selected = lists.size() - 1;
  panel.new_name.clear();
  return true;
}

bool delete_is_armed(const SetListPanel& panel) {
  // Unequal while nothing is armed, since an empty optional equals no index.
  return panel.armed_delete == panel.selected;
}

bool press_delete(std::vector<config::SetList>& lists, SetListPanel& panel) {
  if (!delete_is_armed(panel)) {
    // Arming holds for one index. If list 2 is armed and the host then selects list 3, the next
    // press arms list 3 and deletes nothing.
    panel.armed_delete = panel.selected;
    return false;
  }
  if (panel.selected < lists.size()) lists.erase(lists.begin() + static_cast<std::ptrdiff_t>(panel.selected));
  panel.selected = 0;
  panel.armed_delete.reset();
  return true;
}

// Only the sign of `step` counts: -5 moves by one place as -1 does, and 0 does nothing. The first
// entry stays put when moved up, the last when moved down.
void move_entry(config::SetList& list, std::size_t entry, int step) {
  auto& items = list.items;
  if (entry >= items.size()) return;
  if (step < 0 && entry > 0) std::swap(items[entry], items[entry - 1]);
  if (step > 0 && entry + 1 < items.size()) std::swap(items[entry], items[entry + 1]);
}

void remove_entry(config::SetList& list, std::size_t entry) {
  if (entry < list.items.size()) list.items.erase(list.items.begin() + static_cast<std::ptrdiff_t>(entry));
}

bool refresh_search(SetListSearch& search, const songdb::SongDb& db) {
  const bool text_changed = search.text != search.searched;
  // Positions held across a rescan point into another list: they are found again.
  const bool catalogue_changed = !search.results.empty() && search.searched_revision != db.revision();
  if (!text_changed && !catalogue_changed) return false;
  const bool blank = trim(search.text).empty();
  // A blank text clears the hits without asking the catalogue, and is not counted as a search.
  search.results = blank ? songdb::SearchHits{} : db.search(search.text);
  if (!blank) ++search.searches;
  search.searched = search.text;
  search.searched_revision = db.revision();
  // A rescan alone keeps the pick, which holds its own copy of the song and no position.
  if (text_changed) search.picked.reset();
  return !blank;
}

std::vector<const songdb::Song*> shown_hits(const SetListSearch& search, const songdb::SongDb& db) {
  std::vector<const songdb::Song*> hits;
  // Positions from another revision could name the wrong songs, so nothing is shown until
  // refresh_search has run. The pointers returned lead into the catalogue and are meant for use at
  // once, not for keeping.
  if (search.searched_revision != db.revision()) return hits;
  for (const std::size_t position : search.results) {
    if (hits.size() == hits_shown) break;
    if (position < db.songs().size()) hits.push_back(&db.songs()[position]);
  }
  return hits;
}

void pick_song(SetListSearch& search, const songdb::Song& song) {
  search.picked = SetListPick{.song = song};
}

void step_key(SetListPick& pick, int semitones) {
  // Stops at the limit: 12 and one step up stays 12.
  pick.key = std::clamp(pick.key + semitones, -set_key_limit, set_key_limit);
}

void step_speed(SetListPick& pick, int percent) {
  // Steps in whole percent, so that repeated steps do not gather rounding errors: 1.0 with +5
  // becomes 105, then 1.05, and 2.0 with +5 stays at 200, thus 2.0.
  const int stepped = std::clamp(speed_percent(pick.speed) + percent, slowest_percent, fastest_percent);
  pick.speed = stepped / 100.0;
}

void add_picked(config::SetList& list, SetListSearch& search) {
  if (!search.picked) return;
  list.items.push_back(
      {.song = std::move(search.picked->song), .key = search.picked->key, .speed = search.picked->speed});
  search.picked.reset();
  search.text.clear();
  // Cleared together with `text`, so that refresh_search sees no change and does not run for the
  // emptied field.
  search.searched.clear();
  search.results.clear();
}

}  // namespace zov::player
