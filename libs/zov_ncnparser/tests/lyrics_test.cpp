/*
 * Checks how lyric text is decoded and split into a heading and lines, how cursor values are read
 * and filtered, and how the two are joined into timed pieces. Text goes in as raw bytes, because
 * the Thai in it is mostly in a single-byte encoding. Tests of file reading write their input to a
 * temporary folder first.
 */
#include <gmock/gmock.h>

#include "zov_ncnparser/cursor.h"
#include "zov_ncnparser/lyrics.h"
#include "zov_ncnparser/ncn_song.h"
#include "zov_test/results.h"
#include "zov_test/temp_folder.h"

namespace zov::ncn {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::FieldsAre;
using Values = std::vector<std::uint16_t>;

NcnLyrics lyrics_of(std::string_view text) {
  return parse_lyrics(bytes_of(text));
}

// The four newlines stand for an empty heading, so `lines` starts at the first sung line. At 480
// ticks per quarter a cursor value counts 20 ticks: 48 becomes tick 960.
NcnSong timed(const std::string& lines, const Values& cursor) {
  return time_ncn_lyrics("7", lyrics_of("\n\n\n\n" + lines), cursor,
                         {.ticks_per_quarter = 480, .length = 4800});
}

TEST(Lyrics, SplitsTheHeadingFromTheLines) {
  // The heading is trimmed but sung lines keep their spaces, and only one \r goes with each line
  // end. The blank line between words stays, while those at the end go. 0xDB has no Thai character
  // and becomes U+FFFD.
  const auto lyrics =
      lyrics_of("  Song  \r\nArtist\r\n Am\r\nunused\r\n one \r\n\r\ntwo\r\r\n\xE0\xDB\r\n\r\n\n\r");
  EXPECT_THAT(lyrics, FieldsAre("Song", "Artist", "Am", testing::_));
  const auto text = [](const char* expected) { return Field(&NcnLyricLine::text, expected); };
  EXPECT_THAT(lyrics.lines, ElementsAre(text(" one "), text(""), text("two\r"), text("เ\uFFFD")));

  EXPECT_EQ(lyrics_of(""), NcnLyrics{});
  EXPECT_EQ(lyrics_of("Song\n\n  \n"), NcnLyrics{.title = "Song"});
}

TEST(Lyrics, OnlyAHeadingWithThaiInItIsUtf8) {
  // The choice is made for each heading line: the second has no Thai as UTF-8, so the two bytes of
  // "é" become two Thai letters. A sung line is read byte by byte even when it is valid UTF-8
  // Thai.
  const auto lyrics = lyrics_of("é ก\né\n\xA1\xD2\n\nก");
  EXPECT_THAT(lyrics, FieldsAre("é ก", "รฉ", "กา", testing::_));
  EXPECT_EQ(lyrics.lines.at(0).text, "เธ\uFFFD");
}

// A heading is read from the file's first bytes; one that runs past them, or a file without words, reads
// as the whole file does.
TEST(Lyrics, ReadsTheHeadingAloneAsTheWholeFileGivesIt) {
  const test::TempFolder folder;
  const std::string long_title(5000, 'T');
  const std::string words(3000, 'w');
  // In the last text the long run is the fourth line, which belongs to no field, so all three
  // fields are empty.
  for (const auto& text : {"Song\r\nArtist\r\nC\r\n\r\n" + words, long_title + "\nArtist\nAm\n\n" + words,
                           std::string("Song\nArtist"), std::string(), "\n\n\n" + long_title}) {
    const auto path = folder.write("song.lyr", text);
    const auto whole = parse_lyrics(bytes_of(text));
    EXPECT_THAT(test::must(read_lyrics_heading(path)),
                FieldsAre(whole.title, whole.artist, whole.key, testing::IsEmpty()))
        << text.substr(0, 40);
  }
  EXPECT_FALSE(read_lyrics_heading(folder / "missing.lyr"));
}

// Timed, a character costs tens of bytes: a file far beyond any song's words is refused by its name before
// it is read whole, and one at the limit is read.
TEST(Lyrics, RefusesAFileFarBeyondAnySongs) {
  const test::TempFolder folder;
  const std::string heading = "Song\r\nArtist\r\nC\r\n\r\n";
  // The heading counts towards the limit, so this file is exactly as large as is allowed.
  std::string text = heading + std::string(largest_lyrics_file - heading.size(), 'w');
  EXPECT_EQ(test::must(read_lyrics_file(folder.write("full.lyr", text))).lines.at(0).raw.size(),
            largest_lyrics_file - heading.size());
  // A line end adds no words, so the one extra byte alone causes the refusal.
  text += '\n';
  const auto refused = read_lyrics_file(folder.write("huge.lyr", text));
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().kind, NcnError::Kind::too_large);
  EXPECT_THAT(refused.error().message, testing::HasSubstr(folder / "huge.lyr"));
  // The heading alone is refused as well, so that the catalogue never lists a song that cannot be sung.
  EXPECT_EQ(test::must(read_lyrics_heading(folder / "full.lyr")).title, "Song");
  const auto refused_heading = read_lyrics_heading(folder / "huge.lyr");
  ASSERT_FALSE(refused_heading);
  EXPECT_EQ(refused_heading.error().kind, NcnError::Kind::too_large);
  EXPECT_EQ(refused_heading.error().message, refused.error().message);
}

TEST(Cursor, LeavesAnOddLastByteOut) {
  const test::TempFolder folder;
  // Values are little-endian pairs: 2, 1 is 2 + 256 = 258. The 9 has no partner.
  const auto cursor = test::must(read_cursor_file(folder.write("a.cur", Bytes{1, 0, 2, 1, 9})));
  EXPECT_THAT(cursor, FieldsAre(ElementsAre(1, 258), true));
}

TEST(Cursor, DropsValuesPastTheEndAndLoneLeaps) {
  constexpr auto dropped = std::nullopt;
  // A length of 0 sets no end. With 1920, the value 192 (tick 3840) is still kept and 193 is not.
  // 900 goes when 110 follows it but stays when 905 does. In the last case 300 and 310 have a
  // close value after them, and 320 has none.
  const struct {
    std::uint32_t length;
    Values values;
    std::vector<std::optional<std::uint16_t>> kept;
  } cases[] = {
      {1920, {0, 192, 193}, {0, 192, dropped}},
      {0xFFFFFFFF, {65535}, {65535}},
      {0, {0, 100, 900, 110}, {0, 100, dropped, 110}},
      {0, {0, 100, 900, 905}, {0, 100, 900, 905}},
      {0, {400, 784, 0, 400}, {400, 784, dropped, 400}},
      {0, {1000, 1100, 300, 310, 320}, {1000, 1100, 300, 310, dropped}},
  };
  for (const auto& [length, values, kept] : cases) {
    EXPECT_EQ(filter_cursor_ticks(values, {.ticks_per_quarter = 480, .length = length}), kept);
  }
}

TEST(LyricTiming, MarksJoinTheirLetterButUseUpACursorValue) {
  // The letter and its two marks use 48 to 50, "x" uses 51 and the line's end 52. The empty line
  // uses 53 alone, and a mark with no letter before it makes a piece of its own with 54, ending at
  // 55.
  const auto song = timed("\xA1\xD4\xE8x\n\n\xE8", {48, 49, 50, 51, 52, 53, 54, 55});
  EXPECT_THAT(song.lines[0].pieces,
              ElementsAre(FieldsAre("กิ่", 0, true, 48, 960), FieldsAre("x", 3, true, 51, 1020)));
  EXPECT_THAT(song.lines, ElementsAre(FieldsAre("กิ่x", testing::_, 960, 1040),
                                      FieldsAre("", testing::IsEmpty(), 1060, 1060),
                                      FieldsAre("่", testing::SizeIs(1), 1080, 1100)));
  EXPECT_EQ(song.cursor_fit, CursorFit{});
}

TEST(LyricTiming, TimeHoldsStillThroughBadAndMissingValues) {
  // Five letters and the line's end need six values, so four are two too few. The 5 would be tick
  // 100, before the 200 already reached, so time waits there until 20 gives 400. The values fall
  // twice as written, from 10 to 5 and from 60000 to 20.
  const auto song = timed("abcde", {10, 5, 60000, 20});
  EXPECT_THAT(song.lines[0].pieces,
              ElementsAre(FieldsAre("a", 0, true, 10, 200), FieldsAre("b", 1, true, 5, 200),
                          FieldsAre("c", 2, false, 60000, 200), FieldsAre("d", 3, true, 20, 400),
                          FieldsAre("e", 4, false, 20, 400)));
  EXPECT_EQ(song.cursor_fit, (CursorFit{CursorFit::Kind::fewer, 2}));
  EXPECT_EQ(song.dropped, 1u);
  EXPECT_EQ(song.backsteps, 2u);

  // One letter and its line end use two values; the third is surplus and does not count as
  // dropped, however far out it is.
  const auto surplus = timed("a", {1, 2, 60000});
  EXPECT_EQ(surplus.cursor_fit, (CursorFit{CursorFit::Kind::more, 1}));
  EXPECT_EQ(surplus.dropped, 0u);
}

}  // namespace
}  // namespace zov::ncn
