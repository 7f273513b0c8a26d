#include "scan/duplicates.h"

#include <map>
#include <set>
#include <tuple>

#include "scan/workers.h"
#include "zov_base/file.h"
#include "zov_base/unicode.h"
#include "zov_base/utf8.h"

namespace zov::songdb {
namespace {

using Group = std::vector<std::size_t>;  // positions in the song list

std::uint64_t size_of_file(std::string_view path) {
  return file_info(path).value_or(FileInfo{}).size;
}

std::uint64_t size_of(const Location& location) {
  const auto* ncn = std::get_if<NcnLocation>(&location);
  return size_of_file(main_path(location)) +
         (ncn ? size_of_file(ncn->lyrics) + size_of_file(ncn->cursor) : 0);
}

// The songs that share title, artist and key. Only for these is the disk asked for sizes.
std::vector<Group> namesakes(const std::vector<Song>& songs) {
  std::map<std::tuple<std::string_view, std::string_view, std::optional<std::string>>, Group> by_details;
  for (std::size_t i = 0; i < songs.size(); ++i) {
    const auto& song = songs[i];
    if (!song.title.empty()) by_details[{trim(song.title), trim(song.artist), song.key}].push_back(i);
  }
  std::vector<Group> groups;
  for (auto& [details, group] : by_details) {
    if (group.size() > 1) groups.push_back(std::move(group));
  }
  return groups;
}

// All of the group but the one keeper of each size.
Group copies_among(Group group, const std::vector<Song>& songs) {
  const auto duplicate_order = [&](std::size_t i) {
    return std::tuple(utf8::count(songs[i].id), std::string_view(songs[i].uid), i);
  };
  std::ranges::sort(group, {}, duplicate_order);
  std::set<std::uint64_t> sizes;
  Group copies;
  for (const auto i : group) {
    if (!sizes.insert(size_of(songs[i].location)).second) copies.push_back(i);
  }
  return copies;
}

}  // namespace

std::size_t remove_duplicates(std::vector<Song>& songs) {
  const auto groups = namesakes(songs);
  std::vector<std::uint8_t> is_copy(songs.size());  // not bits: several threads write
  parallel_for(groups.size(), reader_threads(), [&](std::size_t group) {
    for (const auto i : copies_among(groups[group], songs)) is_copy[i] = true;
  });
  return std::erase_if(songs, [&](const Song& song) { return is_copy[&song - songs.data()]; });
}

}  // namespace zov::songdb
