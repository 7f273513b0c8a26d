// The host's own music and videos on disk: which files count, what they are called, and the walks that
// list them. Walks run on workers and never enter a folder twice, however the links lead.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "zov_base/folder.h"

namespace zov::player {

// One file of a player's list.
struct MediaEntry {
  std::string path;
  std::string name;  // the file name without its last extension, lossy UTF-8
  std::string key;   // what the search looks in, lower case
};

// The file name up to its last dot; a name whose only dot leads, a name without a dot and ".." stay whole.
std::string_view media_stem(std::string_view path);
// flac, mp3, aac, m4a, ogg or wav, in any ASCII case.
bool is_music_file(std::string_view path);

// Keyed by its name alone.
MediaEntry plain_entry(std::string_view path);
// Keyed by its name and its folder's, so that a search finds albums too.
MediaEntry folder_entry(std::string_view path);

// What the video walk takes: the folders themselves, never a link to another one. The music walks follow
// links.
const WalkOptions& not_through_links();

// Every music file below the folders, keyed by name and folder, sorted by lower-case path.
std::vector<MediaEntry> walk_music_folders(const std::vector<std::string>& folders);
// Files as they are and folders walked, the music among them sorted by lower-case path, repeats dropped.
std::vector<std::string> music_folder_scan(const std::vector<std::string>& paths);

// The entries whose key holds every word of the search, in list order; no words find them all.
std::vector<std::size_t> search_entries(const std::vector<MediaEntry>& entries, std::string_view search);

// The next pick among n of a shuffle, by xorshift on its state.
std::size_t shuffle_pick(std::uint64_t& state, std::size_t n);

// Orders by the lower-case text of the path, byte by byte.
void sort_by_lower_path(std::vector<std::string>& paths);

}  // namespace zov::player
