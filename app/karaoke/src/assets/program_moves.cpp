/*
 * Repairs stored paths after the program's folder has changed. `find_program_move` gathers the
 * earlier folders into a `ProgramMove`, and `follow_program` hands each path of the settings or of
 * a song to `ProgramMove::here`, which gives the new place or nothing. `remember_program_folder`
 * then writes the list back. It has to come after `find_program_move`: once the file exists, the
 * banks in the settings are no longer asked where the program was.
 */
#include "assets/program_moves.h"

#include <algorithm>

#include "app/host.h"
#include "assets/discovery.h"
#include "config/settings.h"
#include "zov_base/bytes.h"
#include "zov_base/file.h"
#include "zov_base/overloaded.h"
#include "zov_base/path.h"
#include "zov_base/text.h"

namespace zov::player {
namespace {

constexpr std::string_view memory_file = "program_folders.txt";
// Counts the present folder too, so at most seven earlier ones are written.
constexpr std::size_t folders_kept = 8;

// A folder already in the list keeps its place, which keeps the newest first. Empty texts are
// dropped, so an empty line of the memory file adds no folder.
void add_once(std::vector<std::string>& folders, std::string_view folder) {
  const auto same = [&](const std::string& kept) { return path::equal(kept, folder); };
  if (!folder.empty() && std::ranges::none_of(folders, same)) folders.emplace_back(folder);
}

// Nothing when the program has not remembered its folders yet.
std::optional<std::vector<std::string>> remembered(const Folders& folders) {
  const auto file = folders.data_file(memory_file);
  if (!file) return std::nullopt;
  const auto text = read_text_file(*file);
  // A file that can be read but is empty gives an empty list, which still counts as remembered.
  if (!text) return std::nullopt;
  std::vector<std::string> found;
  for (const auto line : split_lines(*text)) add_once(found, line);
  return found;
}

// The folder that held one of our default banks at its place there, now gone.
std::optional<std::string> folder_of_our_bank(std::string_view bank) {
  const auto folder = path::parent(bank);
  const auto is_name = [&](std::string_view name) { return path::equal(path::file_name(bank), name); };
  const bool ours = std::ranges::any_of(default_bank_names, is_name);
  // For `D:/Karaoke/soundfonts/ZOVdefault.zovsf`, with no such file there now, the result is
  // `D:/Karaoke`. A bank that still exists tells of no move.
  if (!ours || !path::equal(path::file_name(folder), "soundfonts") || exists(bank)) return std::nullopt;
  return std::string(path::parent(folder));
}

void visit_all(std::vector<std::string>& paths, const std::function<void(std::string&)>& visit) {
  std::ranges::for_each(paths, visit);
}

void visit_all(std::vector<std::optional<std::string>>& paths,
               const std::function<void(std::string&)>& visit) {
  for (auto& path : paths) {
    if (path) visit(*path);
  }
}

// The files of an NCN song are visited one by one, so each is followed or left by itself.
void visit_song(songdb::Song& song, const std::function<void(std::string&)>& visit) {
  std::visit(Overloaded{[&](songdb::NcnLocation& ncn) {
                          visit(ncn.midi);
                          visit(ncn.lyrics);
                          visit(ncn.cursor);
                        },
                        [&](songdb::ZovLocation& zov) { visit(zov.path); }},
             song.location);
}

// The function refers to `move` and does not copy it, so it must not outlive it. A path for which
// `here` has no answer stays as it was.
std::function<void(std::string&)> follower(const ProgramMove& move) {
  return [&](std::string& stored) {
    if (auto moved = move.here(stored)) stored = std::move(*moved);
  };
}

}  // namespace

// With `now` as `E:/New` and `D:/Old` in `before`, the missing `D:/Old/songs/a.mid` becomes
// `E:/New/songs/a.mid`, if that exists. Otherwise the next older folder is tried.
std::optional<std::string> ProgramMove::here(std::string_view stored) const {
  if (stored.empty() || exists(stored)) return std::nullopt;
  for (const auto& folder : before) {
    // The memory file usually starts with the present folder, and joining the path to it again
    // would only give the missing path back.
    if (path::equal(folder, now)) continue;
    const auto place = path::relative_to(stored, folder);
    // Nothing for a path outside the folder; empty for the folder itself, which is not followed.
    if (!place || place->empty()) continue;
    auto moved = path::join(now, *place);
    if (exists(moved)) return moved;
  }
  return std::nullopt;
}

ProgramMove find_program_move(const Folders& folders, const config::Settings& settings) {
  auto memory = remembered(folders);
  const bool first_to_remember = !memory;
  ProgramMove move{.now = folders.program, .before = std::move(memory).value_or(std::vector<std::string>{})};
  // Once the folders are remembered, a bank of ours that is not there is the host's own copy in a folder of
  // theirs, as on a drive not plugged in: that folder was never the program's.
  if (!first_to_remember) return move;
  // Only the sound-font lists are searched, as they are where a default bank of ours would be
  // named.
  const auto look_at = [&](std::string_view bank) {
    if (const auto folder = folder_of_our_bank(bank)) add_once(move.before, *folder);
  };
  std::ranges::for_each(settings.sounds.soundfonts, look_at);
  std::ranges::for_each(settings.lite.fonts, look_at);
  return move;
}

void remember_program_folder(const Folders& folders, const ProgramMove& move) {
  const auto file = folders.data_file(memory_file);
  if (!file || move.now.empty()) return;
  // The present folder goes first, and `add_once` skips it further down: now C with A, C, B before
  // gives C, A, B. The file is written only when its text changes.
  std::vector<std::string> kept = {move.now};
  for (const auto& folder : move.before) add_once(kept, folder);
  // The minimum lets the resize cut the list but never fill it up with empty names.
  kept.resize(std::min(kept.size(), folders_kept));
  std::string text;
  for (const auto& folder : kept) text += folder + "\n";
  // A folder that could not be remembered only leaves the next move to the bank's own place.
  if (read_text_file(*file).value_or("") != text) (void)replace_file(*file, bytes_of(text));
}

// The visitor may change each text in place. A new setting that holds a path needs its line here,
// or it keeps pointing into the old folder.
void for_each_stored_path(config::Settings& settings, const std::function<void(std::string&)>& visit) {
  config::SoundSettings& sounds = settings.sounds;
  visit_all(sounds.soundfonts, visit);
  for (auto& saved : sounds.instruments) visit(saved.font);
  for (auto& saved : sounds.pieces) visit(saved.font);
  visit_all(settings.style.fonts, visit);
  visit_all(settings.kit.files, visit);
  visit_all(settings.lite.fonts, visit);
  if (auto& font = settings.lyrics.font) visit(*font);
  // Visited even when empty, so a visitor has to cope with an empty text, as `here` does.
  visit(settings.stage.background.source.path);
  for (auto& theme : settings.skins.my_themes) {
    if (theme.background) visit(*theme.background);
  }
  // An empty text is the pad's own sound.
  for (auto& sound : settings.pads.dj_custom) {
    if (!sound.empty()) visit(sound);
  }
  visit_all(settings.intermission.paths, visit);
  visit_all(settings.mp3.folders, visit);
  visit_all(settings.video.folders, visit);
  visit_all(settings.library.ignored_songs, visit);
  for (auto& list : settings.library.setlists) {
    for (auto& item : list.items) visit_song(item.song, visit);
  }
  if (auto& folder = settings.retired.library) visit(*folder);
  if (auto& bank = settings.retired.soundfont) visit(*bank);
  if (!settings.retired.vst_path.empty()) visit(settings.retired.vst_path);
}

void follow_program(config::Settings& settings, const ProgramMove& move) {
  // Without earlier folders no path could be followed, and the disk is spared a look at each of
  // them.
  if (!move.before.empty()) for_each_stored_path(settings, follower(move));
}

void follow_program(songdb::Song& song, const ProgramMove& move) {
  if (!move.before.empty()) visit_song(song, follower(move));
}

}  // namespace zov::player
