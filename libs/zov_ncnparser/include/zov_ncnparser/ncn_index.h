// Finds the NCN songs below a folder by grouping MIDI, lyrics and cursor files that share a name.
#pragma once

#include <functional>
#include <map>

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
  // Ignores a file of no NCN kind, and one whose song already has a file of its kind.
  void add_file(std::string_view path);
  // The same for the files below a folder, as `walk_dir` visits them.
  void add_folder(std::string_view folder);
  const NcnEntry* find(std::string_view name) const;

  // Keyed, and so ordered, by the name in ASCII upper case.
  const std::map<std::string, NcnEntry>& entries() const { return entries_; }
  // The same, given up, for one who keeps them.
  std::map<std::string, NcnEntry> take_entries() && { return std::move(entries_); }

 private:
  using Entries = std::map<std::string, NcnEntry>;

  // A folder's files come in the order of their names, so where the last one's song lies, or just after it,
  // is nearly always where the next one's goes.
  void add_file(std::string&& path, Entries::iterator& near);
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
