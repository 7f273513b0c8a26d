// The painted song (.zovM) made from the painting: its fully painted lines, the audio file and its details.
#pragma once

#include "core/painting.h"

namespace zov::painter {

inline constexpr std::string_view maker = "ZOV Lyric Painter 5.5.5";

struct SongDetails {
  std::string title;
  std::string artist;
  std::string key;
  std::string code;
  song::ChannelLayout channels = song::ChannelLayout::mix;
  bool swap_lr = false;
};

// Only lines painted to their end, up to the first that is not; each ends by hand, or a little after its last
// piece but never past the next line.
song::Lyrics export_lines(const Painting& painting, std::uint32_t duration_ms);
// "th", "lo" or "en".
std::string_view lyric_language(std::string_view lyrics);
std::string clean_file_name(std::string_view name);
std::string export_file_name(const SongDetails& details, std::string_view audio_name);

struct Exported {
  std::string_view status;  // the fixed part, looked up before it is shown
  std::string detail;       // shown as it is after ": "
  bool is_error = false;
  std::optional<std::string> written;
};
// `target` is the file named on the command line, or else a file is named in `folder`.
Exported export_song(const Painting& painting, const SongDetails& details, const DecodedSong& audio,
                     const std::optional<std::string>& target, std::string_view folder);

}  // namespace zov::painter
