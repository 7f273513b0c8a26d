/*
 * Reads facts about a song out of its MIDI events: marks in time, the drum keys used, the melody,
 * the chords and the choruses that can take a fill. Melody and chords share one routine that pairs
 * note-ons with note-offs, and differ in the channels they let through. The marks rely on the
 * events being in order of time.
 */
#include "flow/song_study.h"

#include <algorithm>
#include <array>
#include <utility>

#include "synth/synth_control.h"
#include "zov_ncnparser/midi.h"
#include "zov_synth/midi/smf.h"

namespace zov::player {
namespace {

constexpr std::size_t key_count = 128;
constexpr double earliest_chorus = 4;  // seconds

// The notes of the wanted channels, by start. Striking a key again ends its note, and so does the song's end.
template <class Wanted>
std::vector<song::ChordNote> notes_of(const synth::Smf& midi, Wanted is_wanted) {
  // Key 60 struck at 1 s, again at 2 s and released at 3 s gives two notes, 1 to 2 and 2 to 3.
  std::vector<song::ChordNote> notes;
  // Holds positions in the list, not pointers, because the list may move in memory as it grows.
  PerChannel<std::array<std::optional<std::size_t>, key_count>> sounding{};
  for (const synth::SmfEvent& event : midi.events) {
    if (!(event.is_note_on() || event.is_note_off()) || !is_wanted(event.channel())) continue;
    auto& open = sounding[event.channel()][event.data1 % key_count];
    // Closes the open note for a release and for a new strike alike. A release with no open note
    // changes nothing.
    if (open) notes[*std::exchange(open, std::nullopt)].end = event.time;
    if (!event.is_note_on()) continue;
    // The size before the push is the position of the note about to be added.
    open = notes.size();
    // The song's length stands as the end until a later event closes the note.
    notes.push_back({.start = event.time, .end = midi.duration, .key = event.data1, .velocity = event.data2});
  }
  return notes;
}

bool is_drum_hit(const synth::SmfEvent& event) {
  return event.is_note_on() && event.channel() == drum_channel;
}

}  // namespace

SongMarks song_marks(const synth::Smf& midi) {
  SongMarks marks;
  for (const synth::SmfEvent& event : midi.events) {
    if (event.is_note_on() && !marks.first_note) marks.first_note = event.time;
    if (is_drum_hit(event) && !marks.first_drum_hit) marks.first_drum_hit = event.time;
    if (is_drum_hit(event)) marks.last_drum_hit = event.time;
    // Overwritten by each release, so the last one remains; the melody's end and the last drum hit
    // work the same way.
    if (event.is_note_off()) marks.music_end = event.time;
    if (event.is_note_off() && event.channel() == melody_channel) marks.melody_end = event.time;
  }
  return marks;
}

std::bitset<128> drum_notes_of(const synth::Smf& midi) {
  std::bitset<key_count> notes;
  for (const synth::SmfEvent& event : midi.events) {
    if (is_drum_hit(event)) notes.set(event.data1 % key_count);
  }
  return notes;
}

std::vector<NoteSegment> melody_of(const synth::Smf& midi) {
  std::vector<NoteSegment> melody;
  for (const auto& note : notes_of(midi, [](std::size_t channel) { return channel == melody_channel; })) {
    melody.push_back({note.start, note.end, note.key});
  }
  return melody;
}

std::vector<song::ChordSpan> chords_of(const synth::Smf& midi) {
  const auto accompanies = [](std::size_t channel) {
    return channel != melody_channel && channel != drum_channel;
  };
  return song::chordfind::find_chords(notes_of(midi, accompanies), midi.bpm, midi.duration);
}

std::vector<ChorusMark> choruses_of(const song::Sections& sections, const ncn::NcnMidi& ticks) {
  const ncn::TickClock clock(ticks);
  std::vector<ChorusMark> choruses;
  bool in_chorus = false;
  for (const song::Section& section : sections.list) {
    // The flag follows each section, even one that gives no mark. Choruses at 10 s, 20 s and,
    // after a verse, 40 s give marks at 10 and 40. One at 2 s gives none, and neither does a
    // chorus straight after it.
    const bool was_in_chorus = std::exchange(in_chorus, section.kind == "chorus");
    const double start = clock.seconds(section.tick);
    if (in_chorus && !was_in_chorus && start >= earliest_chorus) choruses.push_back({.start = start});
  }
  return choruses;
}

}  // namespace zov::player
