// The library's part in start-up, in each frame and in the save, with what the user is told of it.
#pragma once

#include <optional>
#include <string>

#include "command/show_pass.h"

namespace zov::player {

class App;

void open_library(App& app);
// The command line's folder; for an empty catalogue otherwise the one of older settings, or a shared one.
void scan_first_folder(App& app, const std::optional<std::string>& asked_for);
// Writes the built-in songs to the disk. They join the library once; after that they are the user's to
// remove.
void add_test_songs(App& app);
// What has waited for the running scan to end: the test songs' own scan, and after that the song code of
// `pending_song`, which becomes `found_song`.
void go_on_after_scan(App& app);

// Opens the folder dialog at the latest source. What is picked joins the library.
void ask_for_song_folder(App& app, ShowPass);
// Scans all sources, with one more folder if one is given.
void scan_library(App& app, std::optional<std::string> new_folder = {});
void poll_library(App& app);
void flush_library(App& app);

}  // namespace zov::player
