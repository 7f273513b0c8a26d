// What the player does with its media players at start-up, every frame and at the user's word.
#pragma once

#include <optional>
#include <string>

namespace zov::player {

class App;

// The music player from its settings; the intermission player keeps its own.
void make_media_players(App& app);
// Once a frame: the music player's walks, probes and track ends, and its equaliser's first settings.
void mp3_tick(App& app);
// Once a frame: the intermission list's first walk, then the music while nothing else plays.
void poll_intermission(App& app);
void run_intermission(App& app);

// Adds the folder once, and walks them all again.
void add_music_folder(App& app, std::string folder);
void add_video_folder(App& app, std::string folder);
// Where the folder pickers open: the user's Music or Videos folder, when it is there.
std::optional<std::string> default_music_folder(const App& app);
std::optional<std::string> default_video_folder(const App& app);
// Walks the intermission files and folders again.
void start_music_scan(App& app);
// Adds a picked file or folder to the intermission music, unless it is there, and walks again.
void add_intermission_path(App& app, std::string path);
void toggle_intermission(App& app);

}  // namespace zov::player
