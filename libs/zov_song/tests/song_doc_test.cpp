#include <gmock/gmock.h>

#include "zov_fixtures/midi.h"
#include "zov_fixtures/songs.h"
#include "zov_song/silent_midi.h"
#include "zov_test/results.h"

namespace zov::song {
namespace {

using namespace std::string_view_literals;
using test::must;
using testing::ElementsAre;

TEST(SongDoc, FromNcnJoinsPiecesOfOneTickAndDropsBlankLines) {
  const auto piece = [](const char* text, std::uint32_t tick) {
    return ncn::NcnTimedPiece{.text = text, .tick = tick};
  };
  const auto doc =
      SongDoc::from_ncn({.midi = {.ticks_per_quarter = 480, .length = 962},
                         .id = "7",
                         .title = "Title",
                         .lines = {{"  ", {piece(" ", 0), piece(" ", 0)}, 0, 50},
                                   {"abc", {piece("a", 100), piece("b", 100), piece("c", 200)}, 100, 300}}},
                        {});
  EXPECT_EQ(doc.meta, (Meta{.title = "Title", .id = "7", .source = "ncn", .duration = 1.002}));
  EXPECT_THAT(doc.lyrics.lines, ElementsAre(Line{{{100, "ab"}, {200, "c"}}, 300}));
}

TEST(SongDoc, FromNcnDropsJunkBeforeTheMidiHeaderButKeepsAWrapper) {
  const auto midi = fixtures::ncn_files().midi;
  const auto wrapped = fixtures::rmid_file(midi);
  EXPECT_EQ(SongDoc::from_ncn({}, ByteWriter().text("RIFF junk").bytes(midi).take()).midi, midi);
  EXPECT_EQ(SongDoc::from_ncn({}, wrapped).midi, wrapped);
}

TEST(SongDoc, TimesItsSectionsByItsMidi) {
  const Section chorus{960, "chorus"};
  SongDoc doc{.sections = {{chorus}}};
  EXPECT_THAT(doc.section_times(), testing::IsEmpty());
  doc.midi = fixtures::midi_file({fixtures::MidiTrack().tempo(480, 1'000'000)});
  EXPECT_THAT(doc.section_times(), ElementsAre(TimedSection{1.5, chorus}));
}

TEST(SilentMidi, LastsAsManyMillisecondsAsAsked) {
  EXPECT_EQ(text_of(silent_midi(128)),
            "MThd\0\0\0\6\0\0\0\1\1\xF4MTrk\0\0\0\x14"
            "\0\xFF\x51\3\7\xA1\x20\0\xB0\x7B\0\x81\0\xB0\x7B\0\0\xFF\x2F\0"sv);
  for (const std::uint32_t length : {0, 127, 16'384, 201'000, 0x0FFFFFFF}) {
    const auto midi = must(ncn::parse_midi(silent_midi(length)));
    EXPECT_EQ(midi.length, length);
    EXPECT_DOUBLE_EQ(ncn::TickClock(midi).seconds(length), length / 1000.0);
  }
}

}  // namespace
}  // namespace zov::song
