// A batch run: every NCN song below a source folder becomes a .zov file below the destination.
#pragma once

#include <atomic>

#include "core/analysis.h"
#include "zov_ncnparser/ncn_index.h"
#include "zov_toolshell/batch.h"

namespace zov::studio {

inline constexpr std::size_t most_workers = 8;
// A run of this many songs or more only counts converted and skipped songs, to keep the report small.
inline constexpr std::size_t many_songs = 301;

struct BatchJob {
  std::string source;
  std::string dest;  // already the effective destination
  bool skip_existing = true;
  bool mirror_dirs = true;
  bool verify = true;
  std::optional<AnalysisOptions> analyses;  // none when all three are off
};

// The body of the run's thread; it ends with `Done`.
void run_batch(const BatchJob& job, const toolshell::RunLink& link);

// The row of one song, which the run's workers make. Nothing is written when the song fails.
toolshell::ReportRow convert_one(const BatchJob& job, const ncn::NcnIndex& index, const ncn::NcnEntry& entry,
                                 bool few_songs);

// Where a song's .zov goes: its MIDI file's folder below the source, placed below the destination.
std::string output_path(const BatchJob& job, const ncn::NcnEntry& entry);

// Recreates the folders below `source` below `dest`, and counts them.
std::size_t mirror_folders(std::string_view source, std::string_view dest, const std::stop_token& stop);

std::size_t worker_count(std::size_t processors);

}  // namespace zov::studio
