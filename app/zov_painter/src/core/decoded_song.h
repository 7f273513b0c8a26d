// An audio song decoded whole into two channels, with the coarse peaks that its wave view and line timing
// use.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "zov_base/bytes.h"
#include "zov_base/result.h"
#include "zov_media/song_budget.h"

namespace zov::painter {

inline constexpr double longest_song = 1200;  // seconds decoded at most
inline constexpr std::uint32_t ms_per_peak = 20;

// Never changed once made, so the sound device's thread reads it without locks.
struct DecodedSong {
  std::vector<float> left;
  std::vector<float> right;  // a copy of the left for a one-channel file
  Bytes file_bytes;          // the file as read, for the export
  std::string name;          // the file's name without its extension
  std::uint32_t sample_rate = 0;

  std::size_t frames() const { return left.size(); }
  std::uint32_t duration_ms() const;
};

struct Waveform {
  std::vector<float> left_peaks;
  std::vector<float> right_peaks;
  std::uint32_t ms_per_point = ms_per_peak;
};

Result<std::shared_ptr<const DecodedSong>> decode_song_file(std::string_view path);
// The same from the file's bytes, within a budget of the caller's in place of the one that their size gives.
Result<std::shared_ptr<const DecodedSong>> decode_song(Bytes file_bytes, std::string name,
                                                       media::SongBudget& budget);
// The largest absolute value of each chunk of samples.
std::vector<float> build_waveform(std::span<const float> samples, std::size_t chunk);
Waveform waveform_of(const DecodedSong& song);

}  // namespace zov::painter
