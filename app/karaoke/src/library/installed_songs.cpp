/*
 * `install_test_songs` tries a list of homes in turn and keeps the first in which `install_into`
 * can make the folder and bring every song up to date. The two tests recognise such a folder by
 * its name or by its files.
 */
#include "library/installed_songs.h"

#include <algorithm>

#include "app/host.h"
#include "assets/discovery.h"
#include "library/test_songs.h"
#include "zov_base/file.h"
#include "zov_base/folder.h"
#include "zov_base/path.h"

namespace zov::player {
namespace {

constexpr std::string_view test_songs_folder_name = "ZOV Test";

Result<InstalledSongs> install_into(std::string folder) {
  ZOV_TRY(create_folders(folder));
  InstalledSongs installed{.folder = std::move(folder)};
  for (const TestSong& song : test_songs()) {
    const auto file = path::join(installed.folder, song.file_name);
    // A file with the right bytes is not written again, so `changed` stays false when all are in
    // place.
    if (read_file(file) == to_bytes(song.bytes)) continue;
    ZOV_TRY(write_file(file, song.bytes));
    installed.changed = true;
  }
  return installed;
}

}  // namespace

std::optional<InstalledSongs> install_test_songs(const Folders& folders) {
  std::vector<std::string> homes = folders.per_user;
  homes.insert(homes.begin(), folders.program);
  // Each insertion goes to the front, so the order tried is the songs folder of the assets, the
  // program's folder, then the user's.
  if (const auto songs = find_asset_dir(folders, "songs")) homes.insert(homes.begin(), *songs);
  for (const auto& home : homes) {
    // An error at any step moves on to the next home.
    if (auto installed = install_into(path::join(home, test_songs_folder_name))) return std::move(*installed);
  }
  return std::nullopt;
}

bool is_test_songs_folder(std::string_view folder) {
  return path::equal(path::file_name(folder), test_songs_folder_name);
}

// Only checks that each file is there, not what it holds.
bool holds_test_songs(std::string_view folder) {
  return std::ranges::all_of(
      test_songs(), [&](const TestSong& song) { return is_file(path::join(folder, song.file_name)); });
}

}  // namespace zov::player
