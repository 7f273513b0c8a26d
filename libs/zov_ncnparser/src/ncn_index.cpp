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

// One NCN file as the walk met it. Its song's name is read in place, so that a large folder's files take
// no more memory than their paths.
struct Found {
  std::string path;
  std::uint32_t stem_at = 0;
  std::uint32_t stem_size = 0;
  std::optional<std::string> NcnEntry::*slot = nullptr;

  std::string_view stem() const { return std::string_view(path).substr(stem_at, stem_size); }
};

std::optional<Found> found_file(std::string&& path) {
  const auto extension = ascii_lower(path::extension(path));
  const auto* kind = std::ranges::find(file_kinds, extension, &FileKind::extension);
  const auto name = path::stem(path);
  if (kind == std::end(file_kinds) || !utf8::is_valid(name)) return std::nullopt;
  const auto stem_at = static_cast<std::uint32_t>(name.data() - path.data());
  const auto stem_size = static_cast<std::uint32_t>(name.size());
  return Found{std::move(path), stem_at, stem_size, kind->slot};
}

// The order of the keys, the names in ASCII upper case, without making them.
int compare_keys(std::string_view a, std::string_view b) {
  const auto size = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < size; ++i) {
    const auto x = static_cast<unsigned char>(ascii_upper(a[i]));
    const auto y = static_cast<unsigned char>(ascii_upper(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

bool key_before(const Found& a, const Found& b) {
  return compare_keys(a.stem(), b.stem()) < 0;
}

// The file goes to its song's entry unless the song has one of its kind already.
void fill(NcnEntry& entry, Found&& found) {
  if (auto& slot = entry.*found.slot; !slot) slot = std::move(found.path);
}

NcnEntry first_of(const Found& found) {
  return NcnEntry{.name = std::string(found.stem())};
}

// A folder's listing, cut at its subfolders: runs of files, each sorted by key with the walk's order kept
// among equal keys, and between them the subfolders, which the walk enters where they stand.
struct Piece {
  std::vector<Found> run;
  std::optional<std::string> folder;
};

std::vector<Piece> pieces_of(std::vector<FolderEntry>&& entries) {
  const auto is_folder = [](const FolderEntry& entry) { return entry.is_folder && !entry.is_link; };
  std::vector<Piece> pieces;
  for (auto entry = entries.begin(); entry != entries.end();) {
    if (is_folder(*entry)) {
      pieces.push_back({.folder = std::move(entry->path)});
      ++entry;
      continue;
    }
    const auto end = std::find_if(entry, entries.end(), is_folder);
    auto& run = pieces.emplace_back().run;
    run.reserve(static_cast<std::size_t>(end - entry));
    for (; entry != end; ++entry) {
      if (auto found = found_file(std::move(entry->path))) run.push_back(std::move(*found));
    }
    if (!std::ranges::is_sorted(run, key_before)) std::ranges::stable_sort(run, key_before);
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
    const int order = compare_keys(runs[a][next[a]].stem(), runs[b][next[b]].stem());
    return order != 0 ? order > 0 : a > b;
  };
  std::ranges::make_heap(heap, later);

  NcnIndex::Entries entries;
  entries.reserve(longest);  // the songs of a large folder nearly always have a file in each of the others
  while (!heap.empty()) {
    std::ranges::pop_heap(heap, later);
    const auto run = heap.back();
    auto& found = runs[run][next[run]++];
    if (entries.empty() || compare_keys(entries.back().first, found.stem()) != 0) {
      entries.emplace_back(ascii_upper(found.stem()), first_of(found));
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
  auto key = ascii_upper(found->stem());
  auto place = std::ranges::lower_bound(entries_, key, {}, &Entries::value_type::first);
  if (place == entries_.end() || place->first != key)
    place = entries_.emplace(place, std::move(key), first_of(*found));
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
