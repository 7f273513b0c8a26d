/*
 * Joins a line's segments into its text and checks that times never run backwards through a song.
 */
#include "zov_song/lyrics.h"

namespace zov::song {

std::string Line::text() const {
  std::string joined;
  for (const auto& segment : segments) joined += segment.text;
  return joined;
}

Result<> check_lyric_times(const Lyrics& lyrics) {
  // Carried across lines, so a line may not start before the previous one ends; equal times pass.
  std::uint32_t reached = 0;
  std::size_t number = 0;
  for (const auto& line : lyrics.lines) {
    ++number;
    for (const auto& segment : line.segments) {
      if (segment.time < reached) return fail("line {}: the time goes backwards", number);
      reached = segment.time;
    }
    if (line.end < reached) return fail("line {}: ends before its last syllable", number);
    reached = line.end;
  }
  return {};
}

}  // namespace zov::song
