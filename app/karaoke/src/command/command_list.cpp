// What is fixed about each command, and which of them a query finds.
#include <algorithm>

#include "app/app.h"
#include "command/command_list.h"
#include "config/settings.h"
#include "flow/now_playing.h"
#include "flow/play_queue.h"
#include "library/library.h"
#include "synth/mixer.h"
#include "synth/synth_control.h"
#include "synth/transport.h"
#include "zov_base/unicode.h"
#include "zov_i18n/tr.h"

namespace zov::player {
namespace {

// The categories are compile-time constants in the source language. `command_category` and
// `matches` translate them at each use, so they follow the language then in force.
constexpr std::string_view playback = "เล่นเพลง";
constexpr std::string_view key_and_speed = "คีย์และความเร็ว";
constexpr std::string_view songs = "เพลงและคิว";
constexpr std::string_view sound = "เสียงและมิกเซอร์";
constexpr std::string_view screen = "เนื้อร้องและหน้าจอ";
constexpr std::string_view program = "โปรแกรม";

// Words shared by related commands, so that `tempo` finds faster, slower and normal speed
// together.
constexpr std::string_view key_words = "key transpose pitch";
constexpr std::string_view speed_words = "tempo speed bpm";
constexpr std::string_view mixer_words = "mixer tracks channels mute solo volume";
constexpr std::string_view library_words = "library ncn zov folder scan database";

// The fixed part of a command's row. The label is not here, as it changes with the state of the
// player and comes from `command_label`.
struct CommandInfo {
  Command command;
  std::string_view category;
  std::string_view words;      // find it in every language
  std::string_view keys = {};  // between spaces
};

// The order here is the order of the list. A command without a row, such as `play` or `volume_up`,
// can be run but is not listed.
constexpr CommandInfo commands[] = {
    {Command::play_pause, playback, "play pause", "F5 F6"},
    {Command::restart, playback, "restart again"},
    {Command::stop, playback, "stop", "F7"},
    {Command::next, playback, "next skip", "End"},
    {Command::key_up, key_and_speed, key_words, "Insert"},
    {Command::key_down, key_and_speed, key_words, "Delete"},
    {Command::key_reset, key_and_speed, key_words},
    {Command::faster, key_and_speed, speed_words, "PgUp"},
    {Command::slower, key_and_speed, speed_words, "PgDn"},
    {Command::speed_reset, key_and_speed, speed_words},
    {Command::search_songs, songs, "song search find"},  // no key: typing on the screen searches
    {Command::show_queue, songs, "queue", "↑"},
    {Command::clear_queue, songs, "queue"},
    {Command::melody, sound, "melody guide vocal channel 9 mute", "Ctrl G"},
    {Command::mixer, sound, mixer_words, "Ctrl ↑"},
    {Command::reset_mixer, sound, mixer_words},
    {Command::master_effects, sound,
     "effects fx insert eq compressor limiter delay reverb chorus drive filter width"},
    {Command::sound_panel, sound, "soundfont sf2 sfz sounds instrument routing", "Ctrl F"},
    {Command::add_sound_file, sound, "soundfont sf2 sfz sounds instrument routing"},
    {Command::cycle_lyric_mode, screen, "lyrics mode scroll classic wipe", "Ctrl L"},
    {Command::full_screen, screen, "fullscreen stage", "F11"},
    {Command::second_screen, screen, "second screen dual display monitor tv projector", "Ctrl D"},
    {Command::next_picture, screen, "background wallpaper image picture slideshow", "Ctrl B"},
    {Command::clock, screen, "clock time"},
    {Command::add_song_folder, program, library_words},
    {Command::rescan, program, library_words},
    {Command::show_settings, program, "settings preferences", "Ctrl ,"},
    {Command::show_about, program, "about version license credits"},
};

// The command must have a row in the table, as those from `matching_commands` do: the result of
// the search is used without a test for the end.
const CommandInfo& info_of(Command command) {
  return *std::ranges::find(commands, command, &CommandInfo::command);
}

// Decides only what the list shows. `run_command` does not ask it, so a shortcut can still run a
// command that is hidden here, and commands locked in show mode are listed all the same.
bool is_offered(const App& app, Command command) {
  const bool advanced = app.settings.ui.advanced;
  const bool has_song = app.playing.current.has_value();
  switch (command) {
    case Command::play_pause:
    case Command::restart:
    case Command::stop: return has_song;
    // Both act on waiting songs, so an empty queue hides them even while a song plays.
    case Command::next:
    case Command::clear_queue: return !app.queue.songs.empty();
    case Command::key_up:
    case Command::key_down:
    case Command::faster:
    case Command::slower:
    case Command::reset_mixer: return advanced && has_song;
    // The two resets appear only when there is something to undo.
    case Command::key_reset: return advanced && has_song && app.synth.transport.key != 0;
    // Speed is a fraction that may miss 1 by a rounding error, so 1.0005 counts as normal while
    // 0.99 offers the reset.
    case Command::speed_reset: return advanced && has_song && std::abs(app.synth.transport.speed - 1) > 0.001;
    case Command::mixer:
    case Command::master_effects:
    case Command::sound_panel:
    case Command::add_sound_file: return advanced;
    case Command::rescan: return !app.library.db().sources().empty();
    // A new command is offered at all times unless it gets a condition above.
    default: return true;
  }
}

// Each word may stand anywhere in the label, the search words or the category, also inside a
// longer word: `vol mix` finds the mixer through `mixer` and `volume`. The words must be in lower
// case already, as the text is.
bool matches(const App& app, const CommandInfo& info, std::span<const std::string_view> words) {
  const std::string text =
      to_lower(fmt::format("{} {} {}", command_label(app, info.command), info.words, tr(info.category)));
  // With no words this is true, so an empty query lists every command on offer.
  return std::ranges::all_of(words, [&](std::string_view word) { return text.find(word) != text.npos; });
}

}  // namespace

std::vector<Command> matching_commands(const App& app, std::string_view query) {
  // `words` holds views into this string, so it needs a name that lives to the end of the search.
  const std::string lowered = to_lower(query);
  const auto words = split_whitespace(lowered);
  std::vector<Command> found;
  for (const CommandInfo& info : commands) {
    // The cheap test goes first, so no text is built for commands that are not on offer.
    if (is_offered(app, info.command) && matches(app, info, words)) found.push_back(info.command);
  }
  return found;
}

std::string_view command_category(Command command) {
  return tr(info_of(command).category);
}

// `Ctrl G` gives `Ctrl` and `G`; a command without keys gives an empty list. The views point into
// the table's own texts, so they stay valid.
std::vector<std::string_view> command_keys(Command command) {
  return split_whitespace(info_of(command).keys);
}

}  // namespace zov::player
