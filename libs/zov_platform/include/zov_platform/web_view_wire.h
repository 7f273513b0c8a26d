// The lines that the player and its web view program exchange: a word, a blank and the rest, one message
// a line. In the rest a backslash, a line break and a carriage return are written \\, \n and \r.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zov::platform::wire {

std::string line(std::string_view word, std::string_view rest = {});

struct Message {
  std::string word;
  std::string rest;
};
// One line without its line break; none for an empty one.
std::optional<Message> read_line(std::string_view line);

}  // namespace zov::platform::wire
