// Puts the built-in test songs on the disk, where the library can scan them.
#pragma once

#include <optional>
#include <string>

namespace zov::player {

struct Folders;

struct InstalledSongs {
  std::string folder;
  bool changed = false;  // a file was missing or different
};

// Into the first place that can be written to; nothing when there is none.
std::optional<InstalledSongs> install_test_songs(const Folders& folders);

}  // namespace zov::player
