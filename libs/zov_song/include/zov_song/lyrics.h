// Timed lyrics. Times are MIDI ticks in a song document, and milliseconds in painted and stem songs.
#pragma once

#include <string>
#include <vector>

#include "zov_base/bytes.h"
#include "zov_base/result.h"

namespace zov::song {

// Characters that are sung together.
struct Segment {
  std::uint32_t time = 0;
  std::string text;

  bool operator==(const Segment&) const = default;
};

struct Line {
  std::vector<Segment> segments;
  std::uint32_t end = 0;

  std::string text() const;
  bool operator==(const Line&) const = default;
};

struct Lyrics {
  std::vector<Line> lines;

  static Result<Lyrics> from_json(ByteSpan text);
  std::string to_json() const;
  bool operator==(const Lyrics&) const = default;
};

// Fails, naming the line, when a time lies before the one in front of it.
Result<> check_lyric_times(const Lyrics& lyrics);

}  // namespace zov::song
