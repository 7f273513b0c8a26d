// Puts the built-in test songs on the disk, where the library can scan them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zov::player {

struct Folders;

struct InstalledSongs {
  std::string folder;
  bool changed = false;  // a file was missing or different
};

// Into the first place that can be written to; nothing when there is none.
std::optional<InstalledSongs> install_test_songs(const Folders& folders);

// Whether the folder is one that `install_test_songs` gives, here or where the program stood before.
bool is_test_songs_folder(std::string_view folder);
// Whether every test song is there, whatever its bytes.
bool holds_test_songs(std::string_view folder);

}  // namespace zov::player
