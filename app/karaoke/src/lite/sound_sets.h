// The lite player's sound sets: one sound file at a time in the rack, picked from those found on the
// computer, listed in `lite_fonts`, or added through the file dialog. The upkeep of each frame also brings
// the lite player's first-run choices and its own timer of update checks.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "command/show_pass.h"
#include "zov_base/channel.h"

namespace zov::player {
class App;
}

namespace zov::player::lite {

// Picks the file as the sound set: it is listed, and loaded beside the set in use, which goes once the new
// one has loaded (`lite_sound_chooser`). It is the sound window's work, which show mode locks: the pass is
// that of `Command::sound_panel`.
void set_sound_set(App& app, std::string path, ShowPass);
// Lists the file unless it is listed already.
void add_lite_font(App& app, std::string_view path);

// On the disk, or in the rack: a listed set that is not is kept, but not offered.
bool is_sound_set_at_hand(const App& app, std::string_view path);

// The rack's file when it holds exactly one: the set in use.
std::optional<std::string> sound_set_in_use(const App& app);

// The pick whose load has not been seen to end yet. The UI thread's alone.
std::optional<std::string> pending_sound_set();
void set_pending_sound_set(std::string path);
void clear_pending_sound_set();

// Where the search for sound files looks, and how far.
inline constexpr int folders_searched_upwards = 5;  // the program's folder and four above it
inline constexpr int levels_searched = 3;           // a searched folder, its subfolders and theirs
inline constexpr std::size_t most_found_sets = 60;
inline constexpr std::size_t most_absent_sets = 8;  // listed sets kept while their files are not there
inline constexpr double seconds_to_first_update_check = 60;
inline constexpr double seconds_between_update_checks = 6 * 3600;

// The sound files below the "SoundFont", "soundfonts" and "shared/soundfonts" folders of the program's folder
// and of those above it, in path order, at most `most_found_sets`. Slow on a slow disk.
std::vector<std::string> find_sound_sets(std::string_view program_folder);

// What the upkeep keeps from one frame to the next, for the run of the program.
struct ChooserState {
  bool searched = false;
  Receiver<std::vector<std::string>> search;  // while the search runs
  std::optional<double> first_seen;           // on the UI clock: the first frame that the timer looked at
  std::optional<double> last_check;           // the last update check that the timer started
};

// Once a frame, after the engine's settings and before the update poll.
void lite_sound_chooser(App& app, ChooserState& state);

}  // namespace zov::player::lite
