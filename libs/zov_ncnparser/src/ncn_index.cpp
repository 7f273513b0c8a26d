#include "zov_ncnparser/ncn_index.h"

#include <algorithm>
#include <optional>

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

// One NCN file as the walk met it.
struct Found {
  std::string key;  // its song's name in ASCII upper case
  std::string path;
  std::optional<std::string> NcnEntry::*slot;
};

std::optional<Found> found_file(std::string&& path) {
  const auto extension = ascii_lower(path::extension(path));
  const auto* kind = std::ranges::find(file_kinds, extension, &FileKind::extension);
  const auto name = path::stem(path);
  if (kind == std::end(file_kinds) || !utf8::is_valid(name)) return std::nullopt;
  auto key = ascii_upper(name);
  return Found{std::move(key), std::move(path), kind->slot};
}

// The file goes to its song's entry unless the song has one of its kind already.
void fill(NcnEntry& entry, Found&& found) {
  if (auto& slot = entry.*found.slot; !slot) slot = std::move(found.path);
}

NcnEntry first_of(const Found& found) {
  return NcnEntry{.name = std::string(path::stem(found.path))};
}

// A folder's listing, cut at its subfolders: runs of files, each sorted by key with the walk's order kept
// among equal keys, and between them the subfolders, which the walk enters where they stand.
struct Piece {
  std::vector<Found> run;
  std::optional<std::string> folder;
};

std::vector<Piece> pieces_of(std::vector<FolderEntry>&& entries) {
  std::vector<Piece> pieces;
  for (auto& entry : entries) {
    if (entry.is_folder && !entry.is_link) {
      pieces.push_back({.folder = std::move(entry.path)});
    } else if (auto found = found_file(std::move(entry.path))) {
      if (pieces.empty() || pieces.back().folder) pieces.emplace_back();
      pieces.back().run.push_back(std::move(*found));
    }
  }
  for (auto& [run, folder] : pieces) {
    if (!std::ranges::is_sorted(run, {}, &Found::key)) std::ranges::stable_sort(run, {}, &Found::key);
  }
  return pieces;
}

// The runs below a folder, in the walk's order. Its subfolders are listed side by side, which is most of the
// work for a large one, and each listing is cut into runs by the thread that made it.
void gather(std::vector<Piece>&& pieces, std::vector<std::vector<Found>>& runs) {
  constexpr std::size_t most_listing_threads = 4;
  std::vector<std::size_t> folders;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (pieces[i].folder) folders.push_back(i);
  }
  std::vector<std::optional<std::vector<Piece>>> listings(folders.size());
  const auto list = [&](std::size_t k) {
    if (auto listed = list_folder(*pieces[folders[k]].folder)) listings[k] = pieces_of(std::move(*listed));
  };
  if (folders.size() > 1) {
    parallel_for(folders.size(), most_listing_threads, list);
  } else if (folders.size() == 1) {
    list(0);
  }
  std::size_t next_folder = 0;
  for (auto& piece : pieces) {
    if (!piece.folder) {
      runs.push_back(std::move(piece.run));
    } else if (auto& listed = listings[next_folder++]) {
      gather(std::move(*listed), runs);
    }
  }
}

// The runs merged into entries in the order of their keys. Of the files of one key, the one met first in the
// walk comes first: the runs are in the walk's order, and of two runs at the same key the earlier is taken.
NcnIndex::Entries merged(std::vector<std::vector<Found>>&& runs) {
  std::vector<std::size_t> next(runs.size(), 0);
  std::vector<std::size_t> heap;  // of the runs with files left; the one whose next file comes first on top
  std::size_t longest = 0;
  for (std::size_t run = 0; run < runs.size(); ++run) {
    if (!runs[run].empty()) heap.push_back(run);
    longest = std::max(longest, runs[run].size());
  }
  const auto later = [&](std::size_t a, std::size_t b) {
    const int order = runs[a][next[a]].key.compare(runs[b][next[b]].key);
    return order != 0 ? order > 0 : a > b;
  };
  std::ranges::make_heap(heap, later);

  NcnIndex::Entries entries;
  entries.reserve(longest);  // the songs of a large folder nearly always have a file in each of the others
  while (!heap.empty()) {
    std::ranges::pop_heap(heap, later);
    const auto run = heap.back();
    auto& found = runs[run][next[run]++];
    if (entries.empty() || entries.back().first != found.key) {
      entries.emplace_back(std::move(found.key), first_of(found));
    }
    fill(entries.back().second, std::move(found));
    if (next[run] < runs[run].size()) {
      std::ranges::push_heap(heap, later);
    } else {
      heap.pop_back();
    }
  }
  return entries;
}

// Both sorted; the files of `entries` were met first.
void merge_into(NcnIndex::Entries& entries, NcnIndex::Entries&& added) {
  if (entries.empty()) {
    entries = std::move(added);
    return;
  }
  NcnIndex::Entries all;
  all.reserve(entries.size() + added.size());
  auto a = entries.begin();
  auto b = added.begin();
  while (a != entries.end() || b != added.end()) {
    if (b == added.end() || (a != entries.end() && a->first < b->first)) {
      all.push_back(std::move(*a++));
    } else if (a == entries.end() || b->first < a->first) {
      all.push_back(std::move(*b++));
    } else {
      for (const auto slot : {&NcnEntry::midi, &NcnEntry::lyrics, &NcnEntry::cursor}) {
        if (!(a->second.*slot)) a->second.*slot = std::move(b->second.*slot);
      }
      all.push_back(std::move(*a++));
      ++b;
    }
  }
  entries = std::move(all);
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
  auto found = found_file(std::string(file));
  if (!found) return;
  auto place = std::ranges::lower_bound(entries_, found->key, {}, &Entries::value_type::first);
  if (place == entries_.end() || place->first != found->key) {
    auto entry = first_of(*found);
    place = entries_.emplace(place, std::move(found->key), std::move(entry));
  }
  fill(place->second, std::move(*found));
}

void NcnIndex::add_folder(std::string_view folder) {
  if (auto entries = list_folder(folder)) add_entries(std::move(*entries));
}

void NcnIndex::add_entries(std::vector<FolderEntry>&& entries) {
  std::vector<std::vector<Found>> runs;
  gather(pieces_of(std::move(entries)), runs);
  merge_into(entries_, merged(std::move(runs)));
}

const NcnEntry* NcnIndex::find(std::string_view name) const {
  const auto key = ascii_upper(name);
  const auto place = std::ranges::lower_bound(entries_, key, {}, &Entries::value_type::first);
  return place != entries_.end() && place->first == key ? &place->second : nullptr;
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
