// The stem editor's work on an open song: recorded audio layers added, listed, removed and saved.
#pragma once

#include "zov_song/song_doc.h"

namespace zov::studio {

inline constexpr std::size_t most_stem_bytes = 300 * 1024 * 1024;  // of all layers together

struct StemProbe {
  double seconds = 0;
  std::uint32_t sample_rate = 0;
};

struct StemSong {
  std::string path;
  song::SongDoc doc;
  std::vector<StemProbe> probes;  // one a layer; (0, 0) where the audio could not be probed
};

// A reason in words when the bytes hold no usable sound.
Result<StemProbe> probe_stem_audio(ByteSpan audio);

Result<StemSong> open_stem_song(std::string_view path);
// Each gives the status line to show.
std::string add_stem_file(StemSong& song, std::string_view audio_path);
std::string save_stem_song(const StemSong& song, bool backup);
void remove_stem(StemSong& song, std::size_t index);

// Durations as 3:05, sizes in MiB with one decimal.
std::string clock_text(double seconds);

}  // namespace zov::studio
