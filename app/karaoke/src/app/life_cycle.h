// What the window calls: start-up once, the logic in every frame, and the save now and then.
// Each is an ordered list of steps in a file of its own, and none of them draws.
#pragma once

#include <optional>
#include <string>

namespace zov::player {

class App;
struct Args;

// The slow reading that can go on while the window opens.
void begin_start_up(App& app);
// Never fails: what goes wrong becomes a toast. `stored_settings` stands in for a missing settings file.
void start_up(App& app, const Args& args, const std::optional<std::string>& stored_settings = {});
// The part of start-up that needs the catalogue: it opens it, scans the first folder, adds the test songs
// and starts the song that was asked for. Start-up runs it, or leaves it to the frame in which the file read
// ahead has come.
void start_library(App& app, const std::optional<std::string>& folder,
                   const std::optional<std::string>& song);
// Runs what start-up left for the catalogue once the file read ahead has come. False while it is still
// being read; true when nothing is left.
bool finish_library_start(App& app);

void logic(App& app, double now);
// The logic's first step: takes the workers' results and runs the timed rules of playback.
void poll_jobs(App& app);

// Writes the settings and the catalogue, each only if it has changed.
void save(App& app);

}  // namespace zov::player
