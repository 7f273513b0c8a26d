/*
 * Checks that MIDI data is found, read as far as it is sound, and timed correctly. Most tests
 * build a file in memory, parse it and compare its length in ticks, which shows how far the
 * reading got. The tempo and division tests pass the parsed result on to `TickClock`, and the last
 * test reads real files.
 */
#include "zov_ncnparser/midi.h"

#include <gmock/gmock.h>

#include "zov_fixtures/midi.h"
#include "zov_test/results.h"
#include "zov_test/temp_folder.h"

namespace zov::ncn {
namespace {

using namespace std::string_literals;
using fixtures::midi_file;
using fixtures::MidiTrack;
using fixtures::raw_midi_file;
using test::error_of;
using test::must;
using testing::ElementsAre;

Bytes one_note() {
  return midi_file({MidiTrack().note(0, 960, 0, 60)});
}

std::string without_tail(ByteSpan bytes, std::size_t count) {
  return std::string(text_of(bytes).substr(0, bytes.size() - count));
}

TEST(Midi, RefusesOnlyAMissingHeader) {
  // The second text is a header one byte short of its 14. The next two are RIFF files of another
  // kind, or without a data chunk where one is looked for, though a whole MIDI file follows. The
  // `s` suffix keeps the zero bytes, which would otherwise end the string.
  const std::string refused[] = {
      "",
      "MThd\0\0\0\6\0\0\0\1\1"s,
      "RIFF\0\0\0\0WAVEdata\xFF\0\0\0"s.append(text_of(one_note())),
      "RIFF\0\0\0\0RMIDLIST\xFF\0\0\0"s.append(text_of(one_note())),
      "junk"s.append(text_of(one_note())),
  };
  for (const auto& bytes : refused) {
    EXPECT_EQ(error_of(parse_midi(bytes_of(bytes))), "invalid MIDI: missing MThd header");
    EXPECT_FALSE(has_midi_header(bytes_of(bytes)));
  }
}

TEST(Midi, FindsTracksWhateverSurroundsThem) {
  // The delta 0x87 0x40 is 960, and a program change follows it. The files around it have a RIFF
  // wrapper, a cut tail, a header of 10 bytes instead of 6, and a foreign chunk before the track.
  const auto track = "MTrk\0\0\0\4\x87\x40\xC0\0"s;
  const std::string files[] = {
      std::string(text_of(fixtures::rmid_file(one_note()))),
      without_tail(fixtures::rmid_file(one_note()), 4),
      "MThd\0\0\0\x0A\0\0\0\1\1\xE0wide"s + track,
      "MThd\0\0\0\6\0\0\0\1\1\xE0XFIH\0\0\0\2hi"s + track,
  };
  for (const auto& file : files) {
    EXPECT_EQ(must(parse_midi(bytes_of(file))).length, 960u);
    EXPECT_TRUE(has_midi_header(bytes_of(file)));
  }
}

TEST(Midi, ReadsADamagedTrackAsFarAsItGoes) {
  // The length is the tick of the last event read, so it is the sum of the deltas up to there.
  // With deltas of 1, 2, 4 and 8 the sum tells which events were read: 15 means all four, and 3
  // means that reading stopped after the second.
  const struct {
    const char* what;
    std::vector<Bytes> tracks;
    std::uint32_t length;
  } cases[] = {
      {"running status", {{1, 0x90, 60, 100, 2, 60, 0, 4, 0xC0, 5, 8, 6}}, 15},
      {"real-time bytes keep it", {{1, 0x90, 60, 100, 2, 0xF8, 4, 60, 0}}, 7},
      {"meta events clear it", {{1, 0x90, 60, 100, 2, 0xFF, 1, 0, 4, 60, 0}}, 3},
      {"system exclusive clears it", {{1, 0x90, 60, 100, 2, 0xF0, 1, 0xF7, 4, 60, 0}}, 3},
      {"no status ends one track only", {{9, 60, 100}, {5, 0xC0, 0}}, 5},
      {"nothing from End of Track on", {{9, 0xFF, 0x2F, 0, 9, 0xC0, 0}}, 0},
      {"a delta without its event", {{1, 0xC0, 0, 9}}, 1},
      {"a delta of five bytes", {{1, 0xC0, 0, 0x81, 0x80, 0x80, 0x80, 0, 0xC0, 0}}, 1},
      {"a meta event without its size", {{1, 0xC0, 0, 9, 0xFF, 1}}, 1},
      {"data running past the end", {{7, 0xFF, 1, 100, 'a'}}, 7},
  };
  for (const auto& [what, tracks, length] : cases) {
    EXPECT_EQ(must(parse_midi(raw_midi_file(tracks))).length, length) << what;
  }
}

TEST(Midi, TicksStopAtTheirLargestValue) {
  Bytes track;
  // Each delta is 0x0FFFFFFF, the largest that four bytes hold. Sixteen of them reach 0xFFFFFFF0,
  // and the seventeenth would pass the 32-bit limit.
  for (int i = 0; i < 17; ++i) track.insert(track.end(), {0xFF, 0xFF, 0xFF, 0x7F, 0xC0, 0});
  EXPECT_EQ(must(parse_midi(raw_midi_file({track}))).length, 0xFFFFFFFFu);
}

TEST(Midi, MergesTheUsableTemposOfAllTracks) {
  // A tempo of zero and one with only two bytes are left out.
  const auto midi = must(parse_midi(midi_file({
      MidiTrack().tempo(0, 300'000).tempo(1920, 400'000).tempo(2000, 0).meta(2100, 0x51, "\1\2"),
      MidiTrack().tempo(0, 600'000),
  })));
  EXPECT_THAT(midi.tempos,
              ElementsAre(TempoChange{0, 300'000}, TempoChange{0, 600'000}, TempoChange{1920, 400'000}));
  const TickClock clock(midi);
  EXPECT_EQ(clock.seconds(0), 0);
  // Of the two tempos at tick 0 the later one holds: four quarters of 0.6 s make 2.4 s, and one
  // more at 0.4 s makes 2.8 s.
  EXPECT_DOUBLE_EQ(clock.seconds(1920), 2.4);
  EXPECT_DOUBLE_EQ(clock.seconds(2400), 2.8);
}

TEST(Midi, ReadsEveryKindOfDivision) {
  // A division of 0 counts as one tick per quarter, so 1000 ticks last 500 s at the default tempo.
  // In 0xE728 the high byte is -25, for 25 frames a second, and 0x28 is 40 ticks per frame: 1000
  // ticks a second. Zero ticks per frame count as one.
  const struct {
    std::uint16_t division;
    MidiTiming timing;
    int ticks_per_quarter;
    double seconds_at_1000;
  } cases[] = {
      {500, Metrical{}, 500, 1.0},
      {0, Metrical{}, 1, 500.0},
      {0xE728, Smpte{25, 40}, 96, 1.0},
      {0xE300, Smpte{29.97, 0}, 96, 1000 / 29.97},
  };
  for (const auto& expected : cases) {
    const auto midi = must(parse_midi(raw_midi_file({}, expected.division)));
    EXPECT_EQ(midi.timing, expected.timing);
    EXPECT_EQ(midi.ticks_per_quarter, expected.ticks_per_quarter);
    EXPECT_DOUBLE_EQ(TickClock(midi).seconds(1000), expected.seconds_at_1000);
  }
}

TEST(Midi, AFileMayBeginWithJunkAndItsErrorsNameIt) {
  const test::TempFolder folder;
  // `read_midi_file` looks past the junk that `parse_midi` refuses.
  EXPECT_EQ(must(read_midi_file(folder.write("a.mid", "junk"s.append(text_of(one_note()))))).length, 960u);
  const auto text = folder.write("b.mid", "no music");
  EXPECT_EQ(error_of(read_midi_file(text)), text + ": invalid MIDI: missing MThd header");
  EXPECT_THAT(error_of(read_midi_file(folder / "c.mid")), testing::StartsWith(folder / "c.mid: "));
}

}  // namespace
}  // namespace zov::ncn
