/*
 * Checks how a MIDI file is analysed into notes, channel settings and markers, and how a
 * document's chord marks become timed spans. The small tests build their files from tracks or raw
 * bytes and compare exact results. The last one walks a folder of real songs, where it can only
 * check relations that must hold for any of them.
 */
#include "zov_song/analyze.h"

#include <gmock/gmock.h>

#include "zov_base/file.h"
#include "zov_base/path.h"
#include "zov_fixtures/midi.h"
#include "zov_ncnparser/ncn_index.h"
#include "zov_song/song_doc.h"
#include "zov_test/packaged_data.h"
#include "zov_test/results.h"

namespace zov::song {
namespace {

using namespace std::string_view_literals;
using fixtures::midi_file;
using fixtures::MidiTrack;
using testing::ElementsAre;

SongAnalysis analysis_of(const std::vector<MidiTrack>& tracks) {
  return analyze::analyze(midi_file(tracks)).value();
}

TEST(Analysis, PairsNotesWithinTheirTrack) {
  // The second strike of key 64 ends the first at 240, and velocity 0 ends the second at 480. Key
  // 60 lasts until its track ends at 600, because the release at 100 is in another track.
  const auto analysis = analysis_of({
      MidiTrack().event(0, {0x92, 64, 90}).event(240, {0x92, 64, 80}).event(480, {0x92, 64, 0}),
      MidiTrack().event(0, {0x92, 60, 70}).meta(600, 1, "never released"),
      MidiTrack().event(100, {0x82, 60, 0}),
  });
  EXPECT_THAT(analysis.notes, ElementsAre(AnalysisNote{0, 600, 2, 60, 70}, AnalysisNote{0, 240, 2, 64, 90},
                                          AnalysisNote{240, 480, 2, 64, 80}));
  EXPECT_EQ(analysis.channels[2].note_count, 3u);
}

TEST(Analysis, AMessageWithoutDataEndsTheTrackUncounted) {
  // The delta of 9 before the bare status byte still moves the note's end to 10, but the length
  // stays at 1, the last complete message.
  const auto analysis = analyze::analyze(fixtures::raw_midi_file({{1, 0x90, 60, 100, 9, 0x90}})).value();
  EXPECT_EQ(analysis.midi.length, 1u);
  EXPECT_THAT(analysis.notes, ElementsAre(AnalysisNote{1, 10, 0, 60, 100}));
}

TEST(Analysis, AChannelKeepsItsFirstNameAndSettings) {
  // First means first in track order, not in time: volume 100 at tick 50 of the first track beats
  // volume 1 at tick 0 of the third. The name "too late" comes after a channel message in its
  // track and is passed over.
  const auto analysis = analysis_of({
      MidiTrack().control(50, 0, 7, 100).meta(60, 3, "too late").program(70, 0, 24).control(80, 0, 91, 40),
      MidiTrack().control(0, 1, 11, 1),
      MidiTrack().meta(0, 3, " Guitar\0"sv).control(0, 0, 7, 1).program(0, 0, 1).control(0, 0, 10, 30),
      MidiTrack().meta(0, 3, "Other").control(0, 0, 93, 5),
  });
  EXPECT_EQ(analysis.channels[0], (ChannelInfo{"Guitar", 0, 24, 100, 30, 40, 5}));
  EXPECT_EQ(analysis.channels[1], ChannelInfo{});
}

TEST(Analysis, DecodesMarkersInEitherEncoding) {
  // Types 6 and 7 both count as markers and are sorted by tick across the tracks. Type 5 does not
  // count, and a text of only zeros and blanks is dropped.
  const auto analysis = analysis_of({
      MidiTrack().meta(10, 6, "ท่อนฮุก").meta(20, 6, "\0 \0"sv).meta(30, 5, "a lyric"),
      MidiTrack().meta(5, 7, " \xA1\1\x80\xDB\xD2 A "),
  });
  EXPECT_THAT(analysis.markers, ElementsAre(Marker{5, "กา A"}, Marker{10, "ท่อนฮุก"}));
}

TEST(Analysis, AChordMarkLastsUntilTheNextMark) {
  SongDoc doc{.chords = {{{0, "C"}, {480, ""}, {1440, "F"}, {960, "Gm"}}}};
  EXPECT_EQ(analyze_song(doc), std::nullopt);
  doc.midi = midi_file({MidiTrack().note(0, 1920, 0, 60)});
  // Marks are followed in the order listed, so F at 1440 would end at 960 and is left out, while
  // Gm runs from 960 to the end.
  EXPECT_THAT(analyze_song(doc).value(),
              ElementsAre(ChordSpan{0, 0.5}, ChordSpan{1, 2, ChordKind::minor, 7}));
  doc.chords.marks = {{0, ""}};
  EXPECT_EQ(analyze_song(doc), std::nullopt);
}

// A track that ends on a status byte with no data byte ends at the note before it, 480 ticks in.
TEST(Analysis, TheLastChordLastsUntilTheSongsEndAsTheAnalysisCountsIt) {
  // Each 0x83 0x60 is a delta of 3 * 128 + 96 = 480 ticks; if the second one counted, the chord
  // would last a whole second.
  const SongDoc doc{.midi = fixtures::raw_midi_file({{0x83, 0x60, 0x90, 60, 100, 0x83, 0x60, 0x90}}),
                    .chords = {{{0, "C"}}}};
  EXPECT_THAT(analyze_song(doc).value(), ElementsAre(ChordSpan{0, 0.5}));
}

TEST(Analysis, MakesSenseOfRealMusic) {
  int songs = 0;
  ncn::walk_dir(test::real_midi_folder, [&](const std::string& file) {
    if (!path::has_extension(file, "mid")) return;
    SCOPED_TRACE(file);
    ++songs;
    const auto analysis = analyze::analyze(test::must(read_file(file))).value();
    const ncn::TickClock clock(analysis.midi);
    const double duration = clock.seconds(analysis.midi.length);
    EXPECT_THAT(duration, testing::AllOf(testing::Gt(30), testing::Lt(600)));

    std::size_t note_ons = 0;
    for (const auto& channel : analysis.channels) note_ons += channel.note_count;
    // Every counted strike must yield exactly one note, whether or not it was released.
    EXPECT_EQ(analysis.notes.size(), note_ons);

    std::vector<ChordNote> notes;
    for (const auto& note : analysis.notes) {
      // Channel 9, counted from zero, is percussion in General MIDI, where keys choose drums and
      // not pitches.
      if (note.channel != 9)
        notes.push_back({clock.seconds(note.start), clock.seconds(note.end), note.key, note.velocity});
    }
    const auto chords = chordfind::find_chords(notes, 120, duration);
    ASSERT_GT(chords.size(), 1u);
    EXPECT_EQ(chords.back().end, duration);
  });
  // Without this, an empty folder would pass with nothing checked.
  EXPECT_GT(songs, 20);
}

}  // namespace
}  // namespace zov::song
