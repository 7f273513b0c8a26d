// The commands that the overlay lists: what each is called just now, when it is offered, and what it does.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zov::gui {
class Context;
}

namespace zov::player {
class App;
}

namespace zov::player::ui {

// In the order in which they are listed.
enum class QuickCommand : std::uint8_t {
  play_pause,
  restart,
  stop,
  next,
  key_up,
  key_down,
  key_reset,
  faster,
  slower,
  speed_reset,
  search_songs,
  show_queue,
  clear_queue,
  melody,
  reset_mixer,
  add_sound_file,
  cycle_lyric_mode,
  full_screen,
  toggle_second_screen,
  next_picture,
  clock,
  add_song_folder,
  rescan,
  show_about,
};

// What the overlay does after a command.
enum class CommandOutcome : std::uint8_t { stay, close, search_page, queue_page, about_page };

// Those that are offered now and match every word of the query.
std::vector<QuickCommand> matching_commands(const App& app, std::string_view query);

// The label and the category are translated.
std::string command_label(const App& app, QuickCommand command);
std::string_view command_category(QuickCommand command);
std::string_view command_icon(const App& app, QuickCommand command);
// A text for each key cap.
std::vector<std::string_view> command_keys(QuickCommand command);

CommandOutcome run_command(App& app, gui::Context& ctx, QuickCommand command);

// The song's key after a shift, as "Bm (+1)"; the shift alone when the key is not known.
std::string key_label(const App& app, int shift);

}  // namespace zov::player::ui
