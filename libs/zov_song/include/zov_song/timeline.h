// A song in seconds, as the lyric stage needs it: its tempo map, and each line's words and singer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zov::ncn {
struct NcnMidi;
}

namespace zov::song {

struct SongDoc;

struct TempoSegment {
  double start_s = 0;
  double start_beat = 0;
  double beat_s = 0.5;  // seconds per beat
};

struct Tempo {
  double bpm = 0;
  double beat_s = 0;
};

// Without segments the tempo is 120 beats per minute.
struct TempoMap {
  std::vector<TempoSegment> segments;  // in time order

  Tempo tempo_at(double seconds) const;
  double beat_at(double seconds) const;
};

enum class SingerPart : std::uint8_t { singer1, singer2, singer3, together };

struct StageWord {
  std::string text;
  double start = 0;  // seconds
  double end = 0;

  bool operator==(const StageWord&) const = default;
};

struct StageLine {
  std::string text;  // with its singer tag, if it has one
  std::vector<StageWord> words;
  double start = 0;  // seconds
  double end = 0;
  double beat_s = 0.5;                        // at `start`
  SingerPart tag_part = SingerPart::singer1;  // as the line itself says
  SingerPart part = SingerPart::singer1;      // as in use: the host may give the line to someone else
};

struct Timeline {
  std::vector<StageLine> lines;  // without the blank ones
  TempoMap tempo;
};

namespace timeline {

Timeline from_song(const SongDoc& doc, const ncn::NcnMidi& midi);

// The part that a word such as "ญ", "male" or "all" stands for.
std::optional<SingerPart> parse_part_tag(std::string_view word);
// The part that a line's opening tag names. Without a tag, a line in parentheses is for everyone.
SingerPart part_of_line(std::string_view text);

}  // namespace timeline

}  // namespace zov::song
