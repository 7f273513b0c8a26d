// One row of the catalogue: a plain value, which the queue, set lists and the session keep copies of.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace zov::songdb {

struct NcnLocation {
  std::string midi;
  std::string lyrics;
  std::string cursor;

  bool operator==(const NcnLocation&) const = default;
};

// A song file of any of our own kinds.
struct ZovLocation {
  std::string path;

  bool operator==(const ZovLocation&) const = default;
};

using Location = std::variant<NcnLocation, ZovLocation>;

// The file that stands for the song: its MIDI file, or the song file.
const std::string& main_path(const Location& location);
// The same kind of location with the same files, however their paths are spelled.
bool same_location(const Location& a, const Location& b);

struct Song {
  std::string uid;  // `id` in upper case: the key of all that is remembered per song
  std::string id;   // the code that people see and type
  std::string title;
  std::string artist;
  std::optional<std::string> key;
  std::uint64_t source = 0;  // index into the catalogue's sources
  Location location;

  // A live-guitar song or a studio stem song.
  bool is_stem_song() const;
  // Asks the disk. Whatever cannot be reached counts as missing.
  bool files_exist() const;

  bool operator==(const Song&) const = default;
};

}  // namespace zov::songdb
