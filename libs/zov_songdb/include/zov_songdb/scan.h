// Finds the songs in the library folders. Slow: call it from a worker thread.
#pragma once

#include <atomic>
#include <span>
#include <vector>

#include "zov_songdb/song.h"
#include "zov_songdb/source.h"

namespace zov::songdb {

enum class ScanPhase : std::uint8_t { listing, reading, finding_duplicates };

// Written by a scan or a check while the UI thread reads it.
struct ScanProgress {
  std::atomic<std::uint64_t> done = 0;
  std::atomic<std::uint64_t> total = 0;
  std::atomic<ScanPhase> phase = ScanPhase::listing;

  void reset() {
    done = 0;
    total = 0;
    phase = ScanPhase::listing;
  }
};

// One walk of a library folder: its kind, and the songs it holds in the order in which a scan reads them,
// each with its location and, until the scan reads it, the name that its files show as its id.
struct WalkedFolder {
  std::string path;
  SourceKind kind = SourceKind::zov;
  std::vector<Song> songs;
};

struct ScanOptions {
  bool dedupe = false;  // keep one of the songs that agree in title, artist, key and size
  PathSet ignored;      // main paths of songs to leave out
  // Folders walked just before, as when one was added, which the scan takes as they are.
  std::vector<WalkedFolder> walked;
};

struct ScanResult {
  std::vector<Source> sources;
  std::vector<Song> songs;          // their `source` is an index into the list above
  std::vector<std::string> errors;  // one for each folder or song that could not be read
  std::size_t duplicates = 0;
};

// The result does not depend on the timing of the threads that read the songs.
// The songs of the walked folders are moved into the result.
ScanResult scan_sources(std::span<const Source> sources, ScanProgress& progress, ScanOptions options = {});

// How a folder would have to be read; nothing when it holds no songs.
std::optional<SourceKind> is_song_folder(std::string_view folder);
// The same, with what the walk that told it found.
std::optional<WalkedFolder> walk_song_folder(std::string_view folder);

// Our own song files below the folder, in path order.
std::vector<std::string> collect_song_files(std::string_view folder);

}  // namespace zov::songdb
