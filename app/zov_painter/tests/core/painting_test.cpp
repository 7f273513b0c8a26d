/*
 * Checks the edits that give each piece of the lyrics its time, by single presses, drags, nudges
 * and undo, and the automatic timing that fills in whole lines from tapped starts. The times form
 * one list in piece order that never runs backwards, and each line may also hold an end of its
 * own. Tests change the fields of a painting directly and then call the function that works on
 * them, so the lyrics have to be rebuilt into lines after each change of text.
 */
#include <gmock/gmock.h>

#include "core/painting.h"

namespace zov::painter {
namespace {

using testing::ElementsAre;

Painting painting_of(std::string lyrics) {
  Painting painting{.lyrics_text = std::move(lyrics), .duration_ms = 60000};
  rebuild_lines(painting);
  return painting;
}

// The second value tells that the song is playing; without it a press records nothing.
constexpr Moment playing_at(std::uint32_t now) {
  return {now, true};
}

TEST(Painting, RecordsPressesLessTheReactionDelayAndNeverBackwards) {
  auto painting = painting_of("a b c d");
  EXPECT_EQ(paint_next_piece(painting, {1000, false}), "ต้องกดเล่นเพลงก่อน จึงจะปาดได้");
  EXPECT_TRUE(painting.piece_times.empty());

  paint_next_piece(painting, playing_at(50));    // before the delay: 0
  paint_next_piece(painting, playing_at(1120));  // 1000
  // The delay is taken off at each press, so changing it leaves the times already recorded as they
  // are.
  painting.compensation_ms = 400;
  paint_next_piece(painting, playing_at(1200));  // 800, raised to 1000
  painting.speed = 0.5f;
  paint_next_piece(painting, playing_at(2000));  // 200 ms of delay at half speed
  paint_next_piece(painting, playing_at(9000));  // nothing is left to paint
  EXPECT_THAT(painting.piece_times, ElementsAre(0, 1000, 1000, 1800));
}

TEST(Painting, EndsLinesOnlyAtTheirLastPieceAndForgetsEndsThatUndoReopens) {
  auto painting = painting_of("a b\nc d");
  paint_next_piece(painting, playing_at(1120));
  // One of the line's two pieces is painted here, so the line is not finished and the call changes
  // nothing.
  end_painted_line(painting, 1500);  // inside a line
  EXPECT_FALSE(painting.line_ends[0].set);
  paint_next_piece(painting, playing_at(2120));
  end_painted_line(painting, 1500);
  EXPECT_TRUE(painting.line_ends[0].set);
  EXPECT_EQ(painting.line_ends[0].time, 2000u);  // never before its last piece

  // Undo takes back the time of "b", which leaves the first line unfinished, so an end kept from
  // before would no longer belong to it.
  undo_piece(painting);
  EXPECT_FALSE(painting.line_ends[0].set);
}

TEST(Painting, DragPaintsUpToThePieceUnderThePointer) {
  auto painting = painting_of("a b c d e");
  // The index counts from 0 and is included: pieces 0 to 3 share the time of the one moment, and
  // the fifth stays unpainted.
  paint_up_to(painting, 3, playing_at(1120));
  EXPECT_THAT(painting.piece_times, ElementsAre(1000, 1000, 1000, 1000));
}

TEST(Painting, NudgesATimeBetweenItsNeighbours) {
  auto painting = painting_of("a b c");
  painting.piece_times = {5, 100, 200};
  // Order matters: the first time stops at 0 instead of going below it, and only then can the
  // second go from 100 down to 0.
  nudge_piece_time(painting, 0, -10);
  nudge_piece_time(painting, 1, -100);
  nudge_piece_time(painting, 2, 10);
  EXPECT_THAT(painting.piece_times, ElementsAre(0, 0, 210));
  nudge_piece_time(painting, 0, 10);
  EXPECT_EQ(painting.piece_times[0], 0u);  // the next one holds it
}

TEST(Painting, ListensFromALittleBeforeAPiece) {
  auto painting = painting_of("a b");
  painting.piece_times = {1200, 10000};
  // Listening starts 1500 ms ahead of the piece, and 1200 - 1500 is held at 0.
  EXPECT_EQ(listen_start(painting, 0), 0u);
  EXPECT_EQ(listen_start(painting, 1), 8500u);
}

TEST(Painting, KeepsLeadingTimesWhenTheLyricsChange) {
  auto painting = painting_of("a b c");
  painting.piece_times = {1, 2, 3};
  painting.lyrics_text = "a b";
  rebuild_lines(painting);
  EXPECT_THAT(painting.piece_times, ElementsAre(1, 2));
  // Times made by one method are not carried over to the other, so the list is emptied.
  set_timing_method(painting, true);
  EXPECT_TRUE(painting.piece_times.empty());
}

TEST(AutoTimeLines, SpreadsALineByTheWeightOfItsPieces) {
  auto painting = painting_of("ฉันรัก\nx");
  painting.tap_mode = true;
  painting.tapped_starts = {1000, 3000};
  painting.tapped_ends = {std::nullopt, std::nullopt};
  auto_time_lines(painting);
  // The pieces of one code point weigh half as much as those of two. Of the 2000 ms up to the next
  // line, the second, third and fourth pieces start after 2/11, 3/11 and 5/11, with fractions cut:
  // 363, 545 and 909.
  EXPECT_THAT(painting.piece_times, ElementsAre(1000, 1363, 1545, 1909, 3000));
  EXPECT_FALSE(painting.line_ends[0].set);
}

TEST(AutoTimeLines, EndsALineWhereTheVoiceFades) {
  auto painting = painting_of("a\nb");
  painting.tap_mode = true;
  painting.channels = song::ChannelLayout::vocal_only;
  painting.waveform = Waveform{.left_peaks = std::vector<float>(200), .right_peaks = std::vector<float>(200)};
  // At 20 ms a cell the voice sounds from 1000 to 1160 ms; the line's end follows 80 ms after it
  // fades, at 1240.
  for (std::size_t cell = 50; cell <= 57; ++cell) painting.waveform->right_peaks[cell] = 0.5f;
  painting.tapped_starts = {1000, 4000};
  painting.tapped_ends = {std::nullopt, std::nullopt};
  auto_time_lines(painting);
  EXPECT_TRUE(painting.line_ends[0].set);
  EXPECT_EQ(painting.line_ends[0].time, 1240u);

  painting.swap_lr = true;  // the voice is then on the left, which is silent
  auto_time_lines(painting);
  EXPECT_FALSE(painting.line_ends[0].set);
}

TEST(AutoTimeLines, TakesAGivenEndWithinTheLineAndCutsTapsOfLostLines) {
  auto painting = painting_of("a\nb\nc");
  painting.tap_mode = true;
  painting.tapped_starts = {1000, 2000, 3000};
  // An end before the line's start is raised to that start, and one past the next line's start is
  // cut to it: 500 becomes 1000, and 9000 becomes 3000.
  painting.tapped_ends = {500, 9000, std::nullopt};
  auto_time_lines(painting);
  EXPECT_EQ(painting.line_ends[0].time, 1000u);
  EXPECT_EQ(painting.line_ends[1].time, 3000u);

  painting.lyrics_text = "a";
  rebuild_lines(painting);
  EXPECT_EQ(painting.tapped_starts.size(), 1u);
  EXPECT_EQ(painting.piece_times.size(), 1u);
}

}  // namespace
}  // namespace zov::painter
