// Finding the chords of NOTES notes that each sound through a song of six hours, as a small hostile MIDI file
// can ask, beside the same number of notes of a quarter of a second each.
#include "bench.h"
#include "zov_base/time.h"
#include "zov_song/chordfind.h"

namespace zov::bench {
namespace {

constexpr double song_seconds = 6 * 60 * 60;

double seconds_to_find(const std::vector<song::ChordNote>& notes) {
  const double start = steady_seconds();
  const auto chords = song::chordfind::find_chords(notes, 120, song_seconds);
  return chords.empty() ? -1 : steady_seconds() - start;
}

Result<Figures> measure_chords(Arguments arguments) {
  const auto count = static_cast<std::size_t>(std::stoul(arguments[0]));
  std::vector<song::ChordNote> held;
  std::vector<song::ChordNote> short_notes;
  for (std::size_t i = 0; i < count; ++i) {
    const auto key = static_cast<std::uint8_t>(48 + i % 24);
    held.push_back({.start = 0, .end = song_seconds, .key = key, .velocity = 100});
    const double start = song_seconds * static_cast<double>(i) / static_cast<double>(count);
    short_notes.push_back({.start = start, .end = start + 0.25, .key = key, .velocity = 100});
  }
  const double held_s = seconds_to_find(held);
  const double short_s = seconds_to_find(short_notes);
  return Figures{{"held_notes_s", held_s}, {"short_notes_s", short_s}, {"held_to_short", held_s / short_s}};
}

const Verb verb("chords", "NOTES", measure_chords);

}  // namespace
}  // namespace zov::bench
