// How the system asks a program to end, and what it takes to end when the screen has gone.
#pragma once

#include <chrono>
#include <functional>
#include <optional>

namespace zov::platform {

// How long a program has to close in its own way once the system has asked it to end.
constexpr std::chrono::seconds end_grace{10};

// Runs `asked` on a thread of its own when the system asks the program to end: SIGTERM or SIGINT on Linux
// (on Windows the session's end reaches the window instead). A second request, or `end_grace` after the
// first, ends the process at once, whatever it is doing. A later call replaces `asked`.
void on_end_request(std::function<void()> asked);

// From now on a broken connection to this X display runs `lost` on the thread that found it, and then
// ends the process: the window system would have ended it there and then, with nothing saved, and no call
// on a display that has gone can be trusted to return. Gives the connection for `cut_display`; none
// without an X display (another window system, or Windows).
std::optional<int> on_display_lost(void* x_display, void (*lost)());

// On any thread: breaks a display connection, so that a call that waits on a display which no longer
// answers fails.
void cut_display(int connection);

}  // namespace zov::platform
