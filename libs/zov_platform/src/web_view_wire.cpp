/*
 * Packs a word and a free text into one line and takes it apart again. `line` escapes backslashes
 * and line ends in the text, so the newline it adds is the only one there if the word has none;
 * `read_line` undoes this and expects that newline already removed.
 */
#include "zov_platform/web_view_wire.h"

namespace zov::platform::wire {

std::string line(std::string_view word, std::string_view rest) {
  std::string text(word);
  text.reserve(word.size() + rest.size() + 2);
  if (!rest.empty()) text += ' ';
  for (const char c : rest) {
    switch (c) {
      case '\\': text += "\\\\"; break;
      case '\n': text += "\\n"; break;
      case '\r': text += "\\r"; break;
      default: text += c;
    }
  }
  text += '\n';
  return text;
}

std::optional<Message> read_line(std::string_view line) {
  if (line.empty()) return std::nullopt;
  const auto blank = line.find(' ');
  Message message{.word = std::string(line.substr(0, blank))};
  if (blank == std::string_view::npos) return message;
  const std::string_view rest = line.substr(blank + 1);
  message.rest.reserve(rest.size());
  for (std::size_t i = 0; i < rest.size(); ++i) {
    // A backslash that ends the line has nothing to escape and stays as it is.
    if (rest[i] != '\\' || i + 1 == rest.size()) {
      message.rest += rest[i];
      continue;
    }
    // Stepping over both characters keeps an escaped backslash before an "n" from turning into a
    // newline.
    const char next = rest[++i];
    message.rest += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
  }
  return message;
}

}  // namespace zov::platform::wire
