// The whole of a player's `main`: the command line, the data folder, and the window or the reason for none.
#pragma once

#include <string>
#include <vector>

namespace zov::player {
class Edition;
struct Host;
}  // namespace zov::player

namespace zov::player::ui {

// Returns the exit code.
int run_player(const std::vector<std::string>& arguments, Host& host, Edition& edition);

}  // namespace zov::player::ui
