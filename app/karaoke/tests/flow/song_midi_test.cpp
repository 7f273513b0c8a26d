// The song converter checks a song's MIDI file with its own reader; the player plays it with its engine's.
// The two must refuse the same files, for the same reasons.
#include <gmock/gmock.h>

#include "zov_fixtures/midi.h"
#include "zov_ncnparser/midi.h"
#include "zov_synth/midi/smf.h"
#include "zov_test/results.h"

namespace zov::player {
namespace {

using fixtures::midi_file;
using fixtures::MidiTrack;
using test::error_of;

constexpr const char* plays = "(no error)";

// Bytes 10 and 11 of a MIDI file are the header's track count, high byte first. The tracks
// themselves stay in the file, so the cases below show that the count is not what limits the
// reading: with 1 declared, a note in the fourth track is still found and one in the fifth is not.
Bytes declaring_one_track(Bytes file) {
  file[10] = 0;
  file[11] = 1;
  return file;
}

TEST(SongMidi, TheConvertersCheckRefusesWhatTheEngineRefuses) {
  const auto tempo = MidiTrack().tempo(0, 500000);
  const auto note = MidiTrack().note(0, 480, 0, 60);
  const auto only_tempo = midi_file({tempo});
  auto short_header = midi_file({note});
  // The header then gives its length as 4 instead of 6, and the two bytes of its time division are
  // taken out to match, so the track chunk still begins where the header says it does.
  short_header[7] = 4;
  short_header.erase(short_header.begin() + 12, short_header.begin() + 14);
  const struct {
    const char* what;
    Bytes file;
    const char* reason;
  } cases[] = {
      {"a header alone", Bytes(only_tempo.begin(), only_tempo.begin() + 14), "no MTrk chunks"},
      {"a tempo alone", only_tempo, "file contains no channel events"},
      {"a header shorter than its fields", short_header, "bad MThd length"},
      {"a note cut off by the end of its track", fixtures::raw_midi_file({{0, 0x90, 60}}),
       "file contains no channel events"},
      {"a note in a track past those read",
       declaring_one_track(midi_file({tempo, tempo, tempo, tempo, note})), "file contains no channel events"},
      {"a note in the last track read", declaring_one_track(midi_file({tempo, tempo, tempo, note})), plays},
      {"a program change alone", midi_file({MidiTrack().program(0, 0, 5)}), plays},
      {"a note inside a RIFF wrapper", fixtures::rmid_file(midi_file({note})), plays},
  };
  for (const auto& [what, file, reason] : cases) {
    SCOPED_TRACE(what);
    // Whole messages are compared, so rewording a reason in one reader fails here until the other
    // has the same words.
    EXPECT_EQ(error_of(synth::smf::parse(file)), reason);
    EXPECT_EQ(error_of(ncn::check_playable(file)), reason);
  }
}

}  // namespace
}  // namespace zov::player
