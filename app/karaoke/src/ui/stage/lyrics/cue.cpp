/*
 * Finds the current line and a possible count-in for a song time, and derives a line's text and
 * progress from its words. `cue_at` searches once for the first line yet to start and hands that
 * index to both helpers, so the two answers agree. The search needs the lines sorted by start. No
 * state is kept, so a seek needs no reset.
 */
#include "ui/stage/lyrics/cue.h"

#include <algorithm>

namespace zov::player::ui {
namespace {

// A pause must be this long, in beats and in seconds, to be counted out.
constexpr double long_pause_beats = 5;
constexpr double long_pause = 4;

constexpr double linger = 0.6;        // seconds that a finished line stays current
constexpr double reading_time = 0.5;  // seconds before the count-in at which the next line takes over anyway

std::optional<Countdown> countdown_to(Lines lines, std::size_t coming, double time) {
  if (coming == lines.size()) return std::nullopt;
  const auto& line = lines[coming];
  const double pause_start = coming > 0 ? lines[coming - 1].end : 0;
  const double wait = line.start - time;
  const bool is_long = line.start - pause_start >= std::max(long_pause_beats * line.beat_s, long_pause);
  // With beats of 0.5 s the pause must last 4 s, and counting starts 2 s before the line.
  if (!is_long || time < pause_start || wait > count_in_beats * line.beat_s) return std::nullopt;
  return Countdown{coming, wait / line.beat_s};
}

std::size_t current_line(Lines lines, std::size_t coming, double time) {
  if (coming == 0) return 0;
  const auto& begun = lines[coming - 1];
  if (coming == lines.size() || time < begun.end) return coming - 1;
  // With beats of 0.5 s, a line starting 2 s after this one ends replaces it at once, without the
  // linger.
  const bool is_near = lines[coming].start - time <= count_in_beats * lines[coming].beat_s + reading_time;
  return is_near || time >= begun.end + linger ? coming : coming - 1;
}

}  // namespace

std::optional<Cue> cue_at(Lines lines, double time) {
  if (lines.empty() || time < lines.front().start - count_in_beats * lines.front().beat_s)
    return std::nullopt;
  // A line that starts exactly at `time` has begun.
  const std::size_t coming =
      std::ranges::upper_bound(lines, time, {}, &song::StageLine::start) - lines.begin();
  return Cue{current_line(lines, coming, time), countdown_to(lines, coming, time)};
}

std::string shown_text(const song::StageLine& line) {
  if (line.words.empty()) return line.text;
  std::size_t size = 0;
  for (const auto& word : line.words) size += word.text.size();
  std::string text;
  text.reserve(size);
  for (const auto& word : line.words) text += word.text;
  return text;
}

std::size_t words_sung(const song::StageLine& line, double time) {
  return std::ranges::upper_bound(line.words, time, {}, &song::StageWord::end) - line.words.begin();
}

}  // namespace zov::player::ui
