/*
 * Pairs note-ons with note-offs to give notes a start and an end. One pass over the events keeps
 * each channel's program and, for each channel and key, a queue of notes begun. The result is in
 * the order of the note-ons, and a note keeps the program that was set when it began.
 */
#include "zov_synth/midi/notes.h"

#include <algorithm>

namespace zov::synth {
namespace {

constexpr double drum_hit_seconds = 0.05;

// The notes of one key in the order they began; those before `oldest_open` have ended.
struct KeyNotes {
  std::vector<std::size_t> notes;
  std::size_t oldest_open = 0;
};

MidiNote open_note(const Smf& song, std::size_t index, std::uint8_t program) {
  const auto& event = song.events[index];
  const bool drum = event.channel() == midi::drum_channel;
  return {.on_event = index,
          .start = event.time,
          .end = drum ? event.time + drum_hit_seconds : std::max(song.duration, event.time),
          .channel = event.channel(),
          .key = event.data1,
          .velocity = event.data2,
          .program = drum ? MidiNote::drum_program : program};
}

}  // namespace

std::vector<MidiNote> midi_notes(const Smf& song) {
  std::vector<MidiNote> notes;
  std::array<std::uint8_t, midi::channel_count> programs{};
  std::vector<KeyNotes> keys(midi::channel_count * midi::key_count);

  for (std::size_t index = 0; index < song.events.size(); ++index) {
    const auto& event = song.events[index];
    if (event.len <= 1) continue;
    // The modulo keeps the index inside the table whatever the data byte holds.
    auto& key = keys[event.channel() * midi::key_count + event.data1 % midi::key_count];
    if (event.kind() == midi::program_change) {
      programs[event.channel()] = event.data1;
    } else if (event.is_note_on()) {
      // Taken before the push, the size is the new note's index. Indices stay valid when `notes`
      // reallocates, as pointers would not.
      key.notes.push_back(notes.size());
      notes.push_back(open_note(song, index, programs[event.channel()]));
    } else if (event.is_note_off() && key.oldest_open < key.notes.size()) {
      // First in, first out: after two note-ons of one key, the first note-off ends the earlier
      // note. A note-off with nothing open is ignored.
      auto& note = notes[key.notes[key.oldest_open++]];
      note.end = event.time;
      note.off_event = index;
    }
  }
  return notes;
}

}  // namespace zov::synth
