// What the host can do with the set lists: keep them, fill them from the catalogue, and sing, queue or load
// their songs with the key and speed that each remembers. The window draws these; nothing here draws.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "config/set_list.h"
#include "setlist/set_list_panel.h"

namespace zov::songdb {
class SongDb;
}

namespace zov::player {

class App;

// The key and speed that the window offers for an entry, and steps a picked song through.
inline constexpr std::int32_t set_key_limit = 12;  // semitones either way
inline constexpr int slowest_percent = 50;
inline constexpr int fastest_percent = 200;
inline constexpr int percent_step = 5;

// Singing at once is refused only while show mode guards a song that plays.
bool may_sing_now(const App& app);

// Each tells the host of its outcome. An entry whose files have gone is not sung.
void sing_now(App& app, const config::SetItem& item);
void queue_item(App& app, const config::SetItem& item);
// Puts the playable entries last in the queue, and starts the first at once when nothing is being sung.
void load_list(App& app, std::span<const config::SetItem> items);
void carry_out(App& app, std::span<const SetListAction> actions);

// A selection past the end, as after a deletion, goes back to the first list.
void keep_selection(const std::vector<config::SetList>& lists, SetListPanel& panel);
// The name as it would be created, or empty when it is only spaces.
std::string_view new_list_name(const SetListPanel& panel);
// Appends an empty list by the typed name, selects it and empties the field. False for a blank name.
bool create_list(std::vector<config::SetList>& lists, SetListPanel& panel);
// The first press arms the selected list, the second deletes it. True when it was deleted.
bool press_delete(std::vector<config::SetList>& lists, SetListPanel& panel);
bool delete_is_armed(const SetListPanel& panel);

// Swaps an entry with the one above (-1) or below (+1), if there is one.
void move_entry(config::SetList& list, std::size_t entry, int step);
void remove_entry(config::SetList& list, std::size_t entry);

// Searches the catalogue again when the text, or the catalogue, has changed since the last search; a changed
// text also drops the picked song. True when it searched.
bool refresh_search(SetListSearch& search, const songdb::SongDb& db);
// The hits that are shown, at most six, none past the end of the catalogue.
std::vector<const songdb::Song*> shown_hits(const SetListSearch& search, const songdb::SongDb& db);
void pick_song(SetListSearch& search, const songdb::Song& song);
// Within the window's ranges.
void step_key(SetListPick& pick, int semitones);
void step_speed(SetListPick& pick, int percent);
// Appends the picked song to the list, and clears the search for the next one.
void add_picked(config::SetList& list, SetListSearch& search);

}  // namespace zov::player
