#include "media/media_files.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "zov_base/file.h"
#include "zov_base/folder.h"
#include "zov_base/path.h"
#include "zov_base/text.h"
#include "zov_base/unicode.h"
#include "zov_base/utf8.h"

namespace zov::player {
namespace {

// The text after the last dot of the file name, when the name has a real one.
std::string_view real_extension(std::string_view name) {
  if (name.empty() || name == "..") return {};
  const auto dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return {};
  return name.substr(dot + 1);
}

template <class Item>
void stable_sort_lower(std::vector<Item>& items, auto path_of) {
  std::vector<std::pair<std::string, Item>> keyed;
  keyed.reserve(items.size());
  for (auto& item : items) keyed.emplace_back(to_lower(utf8::lossy(path_of(item))), std::move(item));
  std::ranges::stable_sort(keyed, {}, &std::pair<std::string, Item>::first);
  items.clear();
  for (auto& [key, item] : keyed) items.push_back(std::move(item));
}

std::vector<std::string> music_below(std::string_view folder) {
  std::vector<std::string> found = walk_files(folder);
  std::erase_if(found, [](const std::string& path) { return !is_music_file(path); });
  return found;
}

}  // namespace

std::string_view media_stem(std::string_view path) {
  const std::string_view name = path::file_name(path);
  if (name == "..") return name;
  const auto dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return name;
  return name.substr(0, dot);
}

bool is_music_file(std::string_view path) {
  const std::string_view extension = real_extension(path::file_name(path));
  if (extension.empty() || extension.size() > 15 || !utf8::is_valid(extension)) return false;
  static constexpr std::array<std::string_view, 6> kinds = {"flac", "mp3", "aac", "m4a", "ogg", "wav"};
  return std::ranges::any_of(
      kinds, [&](std::string_view kind) { return equals_ignoring_ascii_case(extension, kind); });
}

MediaEntry plain_entry(std::string_view path) {
  std::string name = utf8::lossy(media_stem(path));
  std::string key = to_lower(name);
  return {std::string(path), std::move(name), std::move(key)};
}

MediaEntry folder_entry(std::string_view path) {
  std::string name = utf8::lossy(media_stem(path));
  std::string key = name;
  key += ' ';
  key += utf8::lossy(path::file_name(path::parent(path)));
  return {std::string(path), std::move(name), to_lower(key)};
}

std::vector<std::size_t> search_entries(const std::vector<MediaEntry>& entries, std::string_view search) {
  const std::string lowered = to_lower(trim(search));
  const auto words = split_whitespace(lowered);
  std::vector<std::size_t> found;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::string& key = entries[i].key;
    if (std::ranges::all_of(words, [&](std::string_view word) { return contains(key, word); }))
      found.push_back(i);
  }
  return found;
}

std::size_t shuffle_pick(std::uint64_t& state, std::size_t n) {
  state ^= state << 13;
  state ^= state >> 7;
  state ^= state << 17;
  return static_cast<std::size_t>(state % n);
}

void sort_by_lower_path(std::vector<std::string>& paths) {
  stable_sort_lower(paths, [](const std::string& path) -> std::string_view { return path; });
}

// A walk lists each folder's files together, so what the entries share with their folder (its lower-case
// path for the order, its lower-case name for the key) is made once a folder.
std::vector<MediaEntry> walk_music_folders(const std::vector<std::string>& folders) {
  std::vector<MediaEntry> entries;
  std::vector<std::string> order;  // each entry's lower-case path
  for (const auto& folder : folders) {
    if (!is_folder(folder)) continue;
    std::string last_prefix, prefix_lower, album_lower;
    for (auto& path : music_below(folder)) {
      const std::string_view file = path::file_name(path);
      const std::string_view prefix = std::string_view(path).substr(0, path.size() - file.size());
      // The case of a whole path is the case of its parts, since a separator ends a word.
      if (prefix != last_prefix) {
        last_prefix = prefix;
        prefix_lower = to_lower(utf8::lossy(prefix));
        album_lower = to_lower(utf8::lossy(path::file_name(path::parent(path))));
      }
      std::string name = utf8::lossy(media_stem(path));
      std::string key = to_lower(name);
      key += ' ';
      key += album_lower;
      order.push_back(prefix_lower + to_lower(utf8::lossy(file)));
      entries.push_back({std::move(path), std::move(name), std::move(key)});
    }
  }
  std::vector<std::size_t> ranks(entries.size());
  std::iota(ranks.begin(), ranks.end(), std::size_t{0});
  std::ranges::stable_sort(ranks, [&](std::size_t a, std::size_t b) { return order[a] < order[b]; });
  std::vector<MediaEntry> sorted;
  sorted.reserve(entries.size());
  for (const std::size_t i : ranks) sorted.push_back(std::move(entries[i]));
  return sorted;
}

std::vector<std::string> music_folder_scan(const std::vector<std::string>& paths) {
  std::vector<std::string> found;
  for (const auto& path : paths) {
    if (is_folder(path)) {
      std::ranges::move(music_below(path), std::back_inserter(found));
    } else if (is_file(path) && is_music_file(path)) {
      found.push_back(path);
    }
  }
  sort_by_lower_path(found);
  const auto repeats = std::ranges::unique(
      found, [](const std::string& a, const std::string& b) { return path::equal(a, b); });
  found.erase(repeats.begin(), repeats.end());
  return found;
}

}  // namespace zov::player
