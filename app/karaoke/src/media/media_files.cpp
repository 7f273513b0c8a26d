#include "media/media_files.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <numeric>
#include <optional>
#include <span>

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

// Appends the lower case of names made of ASCII, Thai and Lao alone, which are mapped a byte at a time or not
// at all, and says whether it did; anything else is left to the full rules.
bool append_simple_lower(std::string& out, std::string_view text) {
  const std::size_t start = out.size();
  out.resize(start + text.size());
  char* const to = out.data() + start;
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      to[i] = static_cast<char>(byte >= 'A' && byte <= 'Z' ? byte + ('a' - 'A') : byte);
      ++i;
      continue;
    }
    // U+0E00 to U+0EFF, the Thai and Lao blocks, which have no case: E0 B8..BB 80..BF.
    const auto second = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0u;
    if (byte == 0xE0 && second >= 0xB8 && second <= 0xBB && i + 2 < text.size() &&
        utf8::is_continuation(text[i + 2])) {
      std::copy_n(text.data() + i, 3, to + i);
      i += 3;
      continue;
    }
    out.resize(start);
    return false;
  }
  return true;
}

// The lower case of a name that may not be UTF-8, by the full Unicode rules.
void append_lower(std::string& out, std::string_view text) {
  if (!append_simple_lower(out, text)) out += to_lower(utf8::lossy(text));
}

std::string lower(std::string_view text) {
  std::string lowered;
  append_lower(lowered, text);
  return lowered;
}

template <class Item>
void stable_sort_lower(std::vector<Item>& items, auto path_of) {
  std::vector<std::pair<std::string, Item>> keyed;
  keyed.reserve(items.size());
  for (auto& item : items) keyed.emplace_back(lower(path_of(item)), std::move(item));
  std::ranges::stable_sort(keyed, {}, &std::pair<std::string, Item>::first);
  items.clear();
  for (auto& [key, item] : keyed) items.push_back(std::move(item));
}

// The order of a music walk is that of each path's lower case, byte by byte. A folder's files share all but
// their names, so each folder's path is lowered and ranked once, among the folders, and each file's name
// once: two files then go by their folders' ranks, or by their names when they share one.
class WalkOrder {
 public:
  // The walk's next file, whose path outlives the order. The walk gives a folder's files together.
  void add(std::string_view path) {
    const std::string_view name = path::file_name(path);
    const std::string_view prefix = path.substr(0, path.size() - name.size());
    if (folders_.empty() || prefix != last_prefix_) {
      last_prefix_ = prefix;
      folders_.push_back({lower(prefix), lower(path::file_name(path::parent(path))), 0});
    }
    const auto start = static_cast<std::uint32_t>(names_.size());
    const bool simple = append_simple_lower(names_, name);
    if (!simple) names_ += to_lower(utf8::lossy(name));
    files_.push_back({static_cast<std::uint32_t>(folders_.size() - 1), start,
                      static_cast<std::uint32_t>(names_.size() - start),
                      static_cast<std::uint32_t>(media_stem(name).size()), simple});
  }

  // The files, by the order in which they were added, sorted; equals keep that order.
  std::vector<std::uint32_t> sorted() {
    rank_folders();
    std::vector<Place> places;
    places.reserve(files_.size());
    for (std::uint32_t i = 0; i < files_.size(); ++i) {
      const std::uint32_t rank = folders_[files_[i].folder].rank;
      places.push_back({rank, last_below_[rank], files_[i].start, files_[i].size, i});
    }
    std::ranges::stable_sort(places, [&](const Place& a, const Place& b) { return before(a, b); });
    std::vector<std::uint32_t> order;
    order.reserve(places.size());
    for (const Place& place : places) order.push_back(place.index);
    return order;
  }

  // The stem of the file at `path` and its lower case, when its name was lowered a byte at a time.
  std::optional<std::pair<std::string_view, std::string_view>> simple_stem(std::size_t file,
                                                                           std::string_view path) const {
    const File& named = files_[file];
    if (!named.simple) return std::nullopt;
    return std::pair{path.substr(path.size() - named.size, named.stem),
                     std::string_view(names_).substr(named.start, named.stem)};
  }
  // The name of the file's folder, lower case.
  const std::string& album(std::size_t file) const { return folders_[files_[file].folder].album; }

 private:
  struct Folder {
    std::string path;   // lower case, up to and with its last separator
    std::string album;  // its own name, lower case
    std::uint32_t rank;
  };
  struct File {
    std::uint32_t folder;
    std::uint32_t start, size;  // its name's lower case in `names_`
    std::uint32_t stem;         // the bytes of its name's stem
    bool simple;                // lowered a byte at a time, so of the name's own size
  };
  // A file as the sort sees it.
  struct Place {
    std::uint32_t rank, last_below;  // its folder's
    std::uint32_t start, size;
    std::uint32_t index;  // in `files_`
  };

  // Equal paths share a rank. A folder's path is the least of the paths that start with it, so the folders
  // below it are the ranks that follow its own, up to its `last_below`.
  void rank_folders() {
    std::vector<std::uint32_t> order(folders_.size());
    std::iota(order.begin(), order.end(), std::uint32_t{0});
    std::ranges::sort(order, {}, [&](std::uint32_t i) -> const std::string& { return folders_[i].path; });
    for (const std::uint32_t i : order) {
      if (ranked_.empty() || ranked_.back() != folders_[i].path) ranked_.push_back(folders_[i].path);
      folders_[i].rank = static_cast<std::uint32_t>(ranked_.size() - 1);
    }
    last_below_.resize(ranked_.size());
    for (std::size_t rank = ranked_.size(); rank-- > 0;) {
      std::size_t last = rank;
      while (last + 1 < ranked_.size() && ranked_[last + 1].starts_with(ranked_[rank]))
        last = last_below_[last + 1];
      last_below_[rank] = static_cast<std::uint32_t>(last);
    }
  }

  std::string_view name(const Place& place) const {
    return std::string_view(names_).substr(place.start, place.size);
  }

  bool before(const Place& a, const Place& b) const {
    if (a.rank == b.rank) return name(a) < name(b);
    // A file beside a folder goes by that folder's path below their own. A name holds no separator, so the
    // two never tie, and what lies deeper never counts.
    if (a.rank < b.rank && b.rank <= a.last_below)
      return name(a) < std::string_view(ranked_[b.rank]).substr(ranked_[a.rank].size());
    if (b.rank < a.rank && a.rank <= b.last_below)
      return std::string_view(ranked_[a.rank]).substr(ranked_[b.rank].size()) < name(b);
    return a.rank < b.rank;
  }

  std::string_view last_prefix_;
  std::vector<Folder> folders_;  // one for each run of a folder's files
  std::vector<File> files_;
  std::string names_;
  std::vector<std::string> ranked_;  // the folders' paths, each once, in order
  std::vector<std::uint32_t> last_below_;
};

// Both music walks: links to folders are followed, and no folder is entered twice in one walk of the list, so
// a loop of links ends and an album that a listed folder links, or holds, and the list names too is found
// once.
std::vector<std::string> music_below(std::span<const std::string> folders) {
  std::vector<std::string> found = walk_files(folders);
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
  // Each kind is three or four ASCII letters: an extension equal to one is valid text of at most 15 bytes.
  const std::string_view extension = real_extension(path::file_name(path));
  if (extension.size() < 3 || extension.size() > 4) return false;
  static constexpr std::array<std::string_view, 6> kinds = {"flac", "mp3", "aac", "m4a", "ogg", "wav"};
  return std::ranges::any_of(
      kinds, [&](std::string_view kind) { return equals_ignoring_ascii_case(extension, kind); });
}

const WalkOptions& not_through_links() {
  static const WalkOptions options{.enter = [](const FolderEntry& folder) { return !folder.is_link; }};
  return options;
}

MediaEntry plain_entry(std::string_view path) {
  std::string name = utf8::lossy(media_stem(path));
  std::string key = lower(name);
  return {std::string(path), std::move(name), std::move(key)};
}

MediaEntry folder_entry(std::string_view path) {
  std::string name = utf8::lossy(media_stem(path));
  std::string key = name;
  key += ' ';
  key += utf8::lossy(path::file_name(path::parent(path)));
  return {std::string(path), std::move(name), lower(key)};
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

std::vector<MediaEntry> walk_music_folders(const std::vector<std::string>& folders) {
  std::vector<std::string> walked;
  std::ranges::copy_if(folders, std::back_inserter(walked),
                       [](const std::string& folder) { return is_folder(folder); });
  std::vector<std::string> paths = music_below(walked);
  WalkOrder order;
  for (const auto& path : paths) order.add(path);
  std::vector<MediaEntry> entries;
  entries.reserve(paths.size());
  for (const auto i : order.sorted()) {
    const std::string& album = order.album(i);
    MediaEntry entry;
    if (const auto stem = order.simple_stem(i, paths[i])) {
      entry.name = stem->first;  // UTF-8 already
      entry.key.reserve(stem->second.size() + 1 + album.size());
      entry.key = stem->second;
    } else {
      entry.name = utf8::lossy(media_stem(paths[i]));
      entry.key = to_lower(entry.name);
    }
    entry.key += ' ';
    entry.key += album;
    entry.path = std::move(paths[i]);
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::vector<std::string> music_folder_scan(const std::vector<std::string>& paths) {
  std::vector<std::string> folders;
  std::vector<std::string> files;
  for (const auto& path : paths) {
    if (is_folder(path)) {
      folders.push_back(path);
    } else if (is_file(path) && is_music_file(path)) {
      files.push_back(path);
    }
  }
  std::vector<std::string> found = music_below(folders);
  std::ranges::move(files, std::back_inserter(found));
  sort_by_lower_path(found);
  path::erase_repeats(found);
  return found;
}

}  // namespace zov::player
