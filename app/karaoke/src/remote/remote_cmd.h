// What a phone asks of the player: one small JSON object per action, read on a connection thread and
// applied on the UI thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace zov::player::remote {

// Strip numbers shared with the page: channels, then the drum pieces, then the master.
inline constexpr std::size_t first_drum_strip = 16;
inline constexpr std::size_t master_strip = 100;

namespace cmd {
struct Search {
  std::string query;  // at most 80 characters
};
struct Play {
  std::uint64_t position = 0;  // in the phone's result list
  bool enqueue = false;
};
struct Toggle {};
struct Stop {};
struct Next {};
struct Key {
  std::int32_t semitones = 0;
};
struct Speed {
  double factor = 1;
};
struct Volume {
  float level = 0;  // 0..1 expected
};
struct Strip {
  std::string field;
  std::uint64_t strip = 0;
  double value = 0;
};
struct QPlay {
  std::uint64_t position = 0;
};
struct QRemove {
  std::uint64_t position = 0;
};
struct Seek {
  double seconds = 0;
};
struct Detail {
  std::optional<std::uint64_t> strip;
};
struct Genre {
  std::uint64_t genre = 0;
};
struct GenreFont {
  std::uint64_t genre = 0;
  std::optional<std::uint64_t> rack_entry;  // none: the style's default sound
};
struct View {
  bool on_computer = false;
};
}  // namespace cmd

using RemoteCmd = std::variant<cmd::Search, cmd::Play, cmd::Toggle, cmd::Stop, cmd::Next, cmd::Key,
                               cmd::Speed, cmd::Volume, cmd::Strip, cmd::QPlay, cmd::QRemove, cmd::Seek,
                               cmd::Detail, cmd::Genre, cmd::GenreFont, cmd::View>;

// None for anything that is not a whole, well-typed command: it is then dropped without a word.
std::optional<RemoteCmd> parse_cmd(std::string_view body);

}  // namespace zov::player::remote
