// The command list: the commands that it offers, what each is called just now, and which of them a query
// finds.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "command/command.h"

namespace zov::player {

// Those that are offered now and match every word of the query, in the order in which they are listed.
std::vector<Command> matching_commands(const App& app, std::string_view query);

// The label and the category are translated.
std::string command_label(const App& app, Command command);
std::string_view command_category(Command command);
// A text for each key cap.
std::vector<std::string_view> command_keys(Command command);

// The song's key after a shift, as "Bm (+1)"; the shift alone when the key is not known.
std::string key_label(const App& app, int shift);

}  // namespace zov::player
