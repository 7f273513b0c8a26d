// Finds the NCN songs below a folder by grouping MIDI, lyrics and cursor files that share a name.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "zov_base/folder.h"
#include "zov_ncnparser/ncn_song.h"

namespace zov::ncn {

struct NcnEntry {
  std::string name;  // as the first file met spells it
  std::optional<std::string> midi;
  std::optional<std::string> lyrics;
  std::optional<std::string> cursor;

  bool is_complete() const { return midi && lyrics && cursor; }
  bool operator==(const NcnEntry&) const = default;
};

// Names that differ only in ASCII case are one song. Which folder a file lies in plays no part.
class NcnIndex {
 public:
  // Sorted by, and unique in, the name in ASCII upper case.
  using Entries = std::vector<std::pair<std::string, NcnEntry>>;

  // Ignores a file of no NCN kind, and one whose song already has a file of its kind. A new song moves the
  // entries after its own: a folder's files go through `add_folder`, which sorts them once.
  void add_file(std::string_view path);
  // The same for the files below a folder, as `walk_dir` visits them.
  void add_folder(std::string_view folder);
  const NcnEntry* find(std::string_view name) const;

  const Entries& entries() const { return entries_; }
  // The same, given up, for one who keeps them.
  Entries take_entries() && { return std::move(entries_); }

 private:
  void add_entries(std::vector<FolderEntry>&& entries);

  Entries entries_;

  friend Result<NcnIndex, NcnError> collect_ncn_songs(std::string_view folder);
};

// Visits the files below a folder in path order. What cannot be listed is passed over, and a linked
// subfolder is visited like a file rather than entered.
void walk_dir(std::string_view folder, const std::function<void(const std::string& path)>& visit);

// Fails when the folder cannot be listed or holds no NCN file at all.
Result<NcnIndex, NcnError> collect_ncn_songs(std::string_view folder);

// Reads the three files and times the lyrics. The song's id is the entry's name.
Result<NcnSong, NcnError> load_ncn_song(const NcnEntry& entry);
Result<NcnSong, NcnError> load_ncn_song(const NcnIndex& index, std::string_view name);

}  // namespace zov::ncn
