#include "zov_ncnparser/ncn_index.h"

#include <algorithm>

#include "zov_base/folder.h"
#include "zov_base/path.h"
#include "zov_base/text.h"
#include "zov_base/thread.h"
#include "zov_base/utf8.h"
#include "zov_ncnparser/cursor.h"

namespace zov::ncn {

namespace {

struct FileKind {
  std::string_view extension;
  std::optional<std::string> NcnEntry::*slot;
};

constexpr FileKind file_kinds[] = {
    {"mid", &NcnEntry::midi}, {"midi", &NcnEntry::midi},  {"kar", &NcnEntry::midi},
    {"rmi", &NcnEntry::midi}, {"lyr", &NcnEntry::lyrics}, {"cur", &NcnEntry::cursor},
};

using Visitor = std::function<void(const std::string&)>;

void walk_entries(const std::vector<FolderEntry>& entries, const Visitor& visit) {
  for (const auto& entry : entries) {
    if (entry.is_folder && !entry.is_link) {
      walk_dir(entry.path, visit);
    } else {
      visit(entry.path);
    }
  }
}

Result<NcnSong, NcnError> load_as(std::string_view asked_name, const NcnEntry& entry) {
  if (!entry.midi) return fail_with(NcnError::missing_file(asked_name, "midi"));
  if (!entry.lyrics) return fail_with(NcnError::missing_file(asked_name, "lyrics"));
  if (!entry.cursor) return fail_with(NcnError::missing_file(asked_name, "cursor"));
  const auto midi = ZOV_TRY(read_midi_file(*entry.midi));
  const auto lyrics = ZOV_TRY(read_lyrics_file(*entry.lyrics));
  const auto cursor = ZOV_TRY(read_cursor_file(*entry.cursor));
  return time_ncn_lyrics(entry.name, lyrics, cursor.values, midi);
}

}  // namespace

void NcnIndex::add_file(std::string_view file) {
  auto near = entries_.end();
  add_file(std::string(file), near);
}

void NcnIndex::add_file(std::string&& file, Entries::iterator& near) {
  const auto extension = ascii_lower(path::extension(file));
  const auto* kind = std::ranges::find(file_kinds, extension, &FileKind::extension);
  const auto name = path::stem(file);
  if (kind == std::end(file_kinds) || !utf8::is_valid(name)) return;

  auto key = ascii_upper(name);
  auto place = near;
  if (place == entries_.end() || place->first != key) {
    const auto size = entries_.size();
    place = entries_.try_emplace(near, std::move(key));
    if (entries_.size() > size) place->second.name = name;
  }
  near = std::next(place);
  if (auto& slot = place->second.*kind->slot; !slot) slot = std::move(file);
}

void NcnIndex::add_folder(std::string_view folder) {
  if (auto entries = list_folder(folder)) add_entries(std::move(*entries));
}

// The subfolders are listed side by side, which is most of the work for a large one, and then taken in order.
void NcnIndex::add_entries(std::vector<FolderEntry>&& entries) {
  constexpr std::size_t most_listing_threads = 4;
  std::vector<std::size_t> folders;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].is_folder && !entries[i].is_link) folders.push_back(i);
  }
  std::vector<std::optional<std::vector<FolderEntry>>> listings(folders.size());
  if (folders.size() > 1) {
    parallel_for(folders.size(), most_listing_threads, [&](std::size_t k) {
      if (auto listed = list_folder(entries[folders[k]].path)) listings[k] = std::move(*listed);
    });
  }

  auto near = entries_.begin();
  std::size_t next_folder = 0;
  for (auto& entry : entries) {
    if (!entry.is_folder || entry.is_link) {
      add_file(std::move(entry.path), near);
    } else if (auto& listed = listings[next_folder++]) {
      add_entries(std::move(*listed));
    } else if (folders.size() == 1) {
      add_folder(entry.path);
    }
  }
}

const NcnEntry* NcnIndex::find(std::string_view name) const {
  const auto found = entries_.find(ascii_upper(name));
  return found == entries_.end() ? nullptr : &found->second;
}

void walk_dir(std::string_view folder, const Visitor& visit) {
  if (const auto entries = list_folder(folder)) walk_entries(*entries, visit);
}

Result<NcnIndex, NcnError> collect_ncn_songs(std::string_view folder) {
  auto entries = list_folder(folder);
  if (!entries) return fail_with(NcnError::io(folder, entries.error()));
  NcnIndex index;
  index.add_entries(std::move(*entries));
  if (index.entries().empty()) return fail_with(NcnError::no_folders(folder));
  return index;
}

Result<NcnSong, NcnError> load_ncn_song(const NcnEntry& entry) {
  return load_as(entry.name, entry);
}

Result<NcnSong, NcnError> load_ncn_song(const NcnIndex& index, std::string_view name) {
  const auto* entry = index.find(name);
  if (!entry) return fail_with(NcnError::song_not_found(name));
  return load_as(name, *entry);
}

}  // namespace zov::ncn
