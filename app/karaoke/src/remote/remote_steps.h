// The phone remote's share of the player's steps: its start, and once a frame the commands that phones
// sent and the state that they poll. All of it runs on the UI thread.
#pragma once

#include <string>

#include "remote/remote_cmd.h"

namespace zov::player {

class App;

// Starts the server when the settings want it. A start that fails keeps `remote_on` as it is.
void start_remote_server(App& app);

// Applies what phones sent, closes the remote window when one has just connected, and rebuilds the state
// they poll: at most ten times a second while one is heard, and whenever a command changed something.
// Nothing happens while the server is off; what is queued then waits.
void apply_remote(App& app);

void apply_remote_command(App& app, const remote::RemoteCmd& command);

// Compact JSON, every object's keys in byte order.
std::string remote_state_json(const App& app);

}  // namespace zov::player
