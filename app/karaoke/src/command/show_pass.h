// What show mode locks asks for a pass, and only `run_command` hands one out, once the lock has let the
// command through. A control that offers a locked command therefore runs the command: no key, menu, button
// or edition can reach what the command does past the lock.
#pragma once

#include <cstdint>

namespace zov::player {

class App;
enum class Command : std::uint8_t;

bool run_command(App& app, Command command);

class ShowPass {
  ShowPass() = default;
  friend bool run_command(App& app, Command command);
};

}  // namespace zov::player
