// What is fixed about each command, and which of them a query finds.
#include <algorithm>

#include "app/app.h"
#include "config/settings.h"
#include "flow/now_playing.h"
#include "flow/play_queue.h"
#include "library/library.h"
#include "synth/mixer.h"
#include "synth/synth_control.h"
#include "synth/transport.h"
#include "ui/commands/commands.h"
#include "zov_base/unicode.h"
#include "zov_gui/icons.h"
#include "zov_i18n/tr.h"

namespace zov::player::ui {
namespace {

using enum QuickCommand;

constexpr std::string_view playback = "เล่นเพลง";
constexpr std::string_view key_and_speed = "คีย์และความเร็ว";
constexpr std::string_view songs = "เพลงและคิว";
constexpr std::string_view sound = "เสียงและมิกเซอร์";
constexpr std::string_view screen = "เนื้อร้องและหน้าจอ";
constexpr std::string_view program = "โปรแกรม";

// Shared by a group's rows so that one search word brings up the whole group: "pitch" finds
// key_up, key_down and key_reset, as far as each is offered.
constexpr std::string_view key_words = "key transpose pitch";
constexpr std::string_view speed_words = "tempo speed bpm";
constexpr std::string_view library_words = "library ncn zov folder scan database";

// One row of the table below. The views point at string literals, so copies of them stay valid for
// the whole run. The category is kept untranslated and goes through `tr` at each use, which lets
// it follow a change of language.
struct CommandInfo {
  QuickCommand command;
  std::string_view category;
  std::string_view icon;
  std::string_view words;      // find it in every language
  std::string_view keys = {};  // between spaces
};

// The order of the rows is the order of the results, since matching_commands walks the table
// without sorting. Each enumerator needs exactly one row, because info_of looks a command up here
// and expects to find it. In `keys` a space separates key caps, so "Ctrl G" makes two caps, and so
// does "F5 F6".
constexpr CommandInfo commands[] = {
    {play_pause, playback, icon::play, "play pause", "F5 F6"},
    {restart, playback, icon::rotate_ccw, "restart again"},
    {stop, playback, icon::stop, "stop", "F7"},
    {next, playback, icon::skip_forward, "next skip", "End"},
    {key_up, key_and_speed, icon::keyboard_music, key_words, "Insert"},
    {key_down, key_and_speed, icon::keyboard_music, key_words, "Delete"},
    {key_reset, key_and_speed, icon::keyboard_music, key_words},
    {faster, key_and_speed, icon::metronome, speed_words, "PgUp"},
    {slower, key_and_speed, icon::metronome, speed_words, "PgDn"},
    {speed_reset, key_and_speed, icon::metronome, speed_words},
    {search_songs, songs, icon::search, "song search find"},  // no key: typing on the screen searches
    {show_queue, songs, icon::list_music, "queue", "↑"},
    {clear_queue, songs, icon::trash, "queue"},
    {melody, sound, icon::guitar, "melody guide vocal channel 9 mute", "Ctrl G"},
    {reset_mixer, sound, icon::sliders, "mixer tracks channels mute solo volume"},
    {add_sound_file, sound, icon::file_music, "soundfont sf2 sfz sounds instrument routing"},
    {cycle_lyric_mode, screen, icon::rows, "lyrics mode scroll classic wipe", "Ctrl L"},
    {full_screen, screen, icon::maximize, "fullscreen stage", "F11"},
    {toggle_second_screen, screen, icon::tv, "second screen dual display monitor tv projector", "Ctrl D"},
    {next_picture, screen, icon::shuffle, "background wallpaper image picture slideshow", "Ctrl B"},
    {clock, screen, icon::clock, "clock time"},
    {add_song_folder, program, icon::folder_open, library_words},
    {rescan, program, icon::folder_open, library_words},
    {show_about, program, icon::info, "about version license credits"},
};

// A linear search by enumerator, so the rows need not follow the numeric values. The result is
// dereferenced without a test for the end: a new QuickCommand must get its row before anything
// asks for its icon, category or keys.
const CommandInfo& info_of(QuickCommand command) {
  return *std::ranges::find(commands, command, &CommandInfo::command);
}

// Decides from the app's present state, so the same query can give other results a moment later.
// The changes to key and speed and the mixer reset need both advanced mode and a current song.
bool is_offered(const App& app, QuickCommand command) {
  const bool advanced = app.settings.advanced;
  const bool has_song = app.playing.current.has_value();
  switch (command) {
    case play_pause:
    case restart:
    case stop: return has_song;
    case next:
    case clear_queue: return !app.queue.songs.empty();
    case key_up:
    case key_down:
    case faster:
    case slower:
    case reset_mixer: return advanced && has_song;
    // A reset is offered only while there is something to reset; at key 0 it drops out of the
    // list.
    case key_reset: return advanced && has_song && app.synth.transport.key != 0;
    // The speed is a fraction, so it is compared with a tolerance: 1.05 offers the reset, while
    // 1.0005 counts as normal speed.
    case speed_reset: return advanced && has_song && std::abs(app.synth.transport.speed - 1) > 0.001;
    case add_sound_file: return advanced;
    case rescan: return !app.library.db().sources().empty();
    // Commands without a condition are listed at all times. A new enumerator also lands here until
    // it gets a case of its own.
    default: return true;
  }
}

// Joins the label of the moment, the fixed search words and the translated category, then looks
// for each query word in that text. The words must already be in lower case, as the text is.
bool matches(const App& app, const CommandInfo& info, std::span<const std::string_view> words) {
  const std::string text =
      to_lower(fmt::format("{} {} {}", command_label(app, info.command), info.words, tr(info.category)));
  // Parts of words count, in any order: "vol mix" finds reset_mixer through "volume" and "mixer".
  // With no words at all the test holds, so an empty query lists everything that is offered.
  return std::ranges::all_of(words, [&](std::string_view word) { return text.find(word) != text.npos; });
}

}  // namespace

std::vector<QuickCommand> matching_commands(const App& app, std::string_view query) {
  // Kept in a variable of its own because the split words are views into it and must not outlive
  // it.
  const std::string lowered = to_lower(query);
  const auto words = split_whitespace(lowered);
  std::vector<QuickCommand> found;
  for (const CommandInfo& info : commands) {
    // The cheap test of state comes first, so no search text is built for a command that is not
    // offered.
    if (is_offered(app, info.command) && matches(app, info, words)) found.push_back(info.command);
  }
  return found;
}

std::string_view command_category(QuickCommand command) {
  return tr(info_of(command).category);
}

// A few commands show by their icon what they would do now or which state is on; the first
// condition that holds wins. All others, and these in their resting state, take the icon from the
// table.
std::string_view command_icon(const App& app, QuickCommand command) {
  const config::Settings& settings = app.settings;
  if (command == play_pause && app.synth.transport.play_state == PlayState::playing) return icon::pause;
  if (command == melody && app.synth.mixer.melody_off) return icon::mic_off;
  if (command == cycle_lyric_mode && settings.lyric_mode == config::LyricMode::wide)
    return icon::gallery_vertical;
  if (command == toggle_second_screen && settings.second_screen.open) return icon::monitor_off;
  return info_of(command).icon;
}

// Gives one view for each cap, as "Ctrl" and "G" for melody. The views point into the table's
// literals, so the caller may keep them.
std::vector<std::string_view> command_keys(QuickCommand command) {
  return split_whitespace(info_of(command).keys);
}

}  // namespace zov::player::ui
