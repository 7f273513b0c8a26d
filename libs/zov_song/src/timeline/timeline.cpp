/*
 * Lays a song's tempo and lyrics out in seconds. The tempo map is built first, because each lyric
 * line then looks up the beat length at its start in it; the line also gets timed words, an end
 * and a singer. The map's lookups of tempo and beat go through the same segment search.
 */
#include "zov_song/timeline.h"

#include <algorithm>

#include "zov_base/unicode.h"
#include "zov_ncnparser/midi.h"
#include "zov_song/song_doc.h"

namespace zov::song {

namespace {

constexpr double shortest_beat = 0.001;  // seconds
constexpr double longest_word = 2.5;     // the wipe does not creep through the pause after a word

// The first segment also holds for the time before it.
TempoSegment segment_at(const TempoMap& map, double seconds) {
  if (map.segments.empty()) return {};
  // This is the first segment that starts after the time, so the one before it holds: with starts
  // at 0, 10 and 20, a time of 10 finds 20 and steps back to 10.
  const auto following = std::ranges::upper_bound(map.segments, seconds, {}, &TempoSegment::start_s);
  return following == map.segments.begin() ? *following : *std::prev(following);
}

TempoMap tempo_map_of(const ncn::NcnMidi& midi, const ncn::TickClock& clock) {
  // Start beats are divided by this, so a file that states zero ticks per quarter is treated as
  // having one.
  const std::uint64_t beat = std::max<std::uint16_t>(midi.ticks_per_quarter, 1);
  TempoMap map;
  // A beat's length is the time from this tick to one quarter later. The lower limit keeps the
  // divisions by it in tempo_at and beat_at finite.
  const auto add_segment = [&](std::uint32_t tick) {
    const double start = clock.seconds(tick);
    map.segments.push_back({.start_s = start,
                            .start_beat = tick / static_cast<double>(beat),
                            .beat_s = std::max(shortest_beat, clock.seconds(tick + beat) - start)});
  };

  std::uint32_t last_tick = 0;
  add_segment(last_tick);
  for (const auto& change : midi.tempos) {
    // The opening segment already covers tick 0, so a change there adds none, and neither does a
    // further change on the same tick.
    if (change.tick != last_tick) add_segment(change.tick);
    last_tick = change.tick;
  }
  return map;
}

std::vector<StageWord> words_of(const Line& line, const ncn::TickClock& clock) {
  std::vector<StageWord> words;
  for (const auto& segment : line.segments) {
    const double start = clock.seconds(segment.time);
    if (words.empty() || words.back().start != start) words.push_back({.start = start});
    words.back().text += segment.text;
  }
  // Goes backwards so that each word can end where the next one starts, the last at the line's
  // end. With starts at 1, 2 and 6 and a line end of 7, the ends are 2, 4.5 and 7, as the middle
  // word is held to 2.5 seconds.
  double next = clock.seconds(line.end);
  for (auto word = words.rbegin(); word != words.rend(); ++word) {
    word->end = std::clamp(next, word->start, word->start + longest_word);
    next = word->start;
  }
  return words;
}

}  // namespace

Tempo TempoMap::tempo_at(double seconds) const {
  const double beat_s = segment_at(*this, seconds).beat_s;
  return {.bpm = 60 / beat_s, .beat_s = beat_s};
}

double TempoMap::beat_at(double seconds) const {
  const auto segment = segment_at(*this, seconds);
  // With half-second beats and a segment that starts at 10 s on beat 20, 11 s is beat 22.
  return (seconds - segment.start_s) / segment.beat_s + segment.start_beat;
}

Timeline timeline::from_song(const SongDoc& doc, const ncn::NcnMidi& midi) {
  const ncn::TickClock clock(midi);
  Timeline timeline{.tempo = tempo_map_of(midi, clock)};
  for (const auto& line : doc.lyrics.lines) {
    StageLine staged{.text = line.text()};
    if (is_blank(staged.text)) continue;
    staged.words = words_of(line, clock);
    staged.start = staged.words.front().start;
    // A line whose end lies before its first word gets no length instead of a negative one.
    staged.end = std::max(clock.seconds(line.end), staged.start);
    staged.beat_s = timeline.tempo.tempo_at(staged.start).beat_s;
    staged.part = staged.tag_part = part_of_line(staged.text);
    timeline.lines.push_back(std::move(staged));
  }
  return timeline;
}

}  // namespace zov::song
