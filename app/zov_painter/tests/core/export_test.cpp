/*
 * Checks how a painting becomes a song file: the end given to each line, the language and file
 * name drawn from its text, and the export that joins them to the audio. Paintings here are built
 * from lyric text and a list of times, one for each painted piece in singing order. The export
 * tests either read the written file back or look at the status and detail that explain why there
 * is none.
 */
#include <gmock/gmock.h>

#include "core/export_song.h"
#include "zov_base/file.h"
#include "zov_test/temp_folder.h"

namespace zov::painter {
namespace {

using testing::ElementsAre;
using testing::Field;

Painting painted(std::string lyrics, std::vector<std::uint32_t> times) {
  Painting painting{.lyrics_text = std::move(lyrics)};
  // The lines must exist before the times are set: rebuilding fills line_ends, which the tests
  // index, and fits the times to the pieces.
  rebuild_lines(painting);
  painting.piece_times = std::move(times);
  return painting;
}

std::vector<std::uint32_t> ends(const song::Lyrics& lyrics) {
  std::vector<std::uint32_t> found;
  for (const auto& line : lyrics.lines) found.push_back(line.end);
  return found;
}

TEST(ExportLines, EndsEachLineBeforeTheNextAndStopsAtAPartlyPaintedOne) {
  EXPECT_THAT(ends(export_lines(painted("a\nb\nc d", {10000, 12000, 13000}), 60000)),
              ElementsAre(12000, 13000));  // the third line is begun
  EXPECT_THAT(ends(export_lines(painted("a\nb", {10000, 20000}), 60000)), ElementsAre(14000, 21500));
  EXPECT_THAT(ends(export_lines(painted("a", {10000}), 10500)), ElementsAre(10500));

  // An end set by hand is held between the line's last piece and the start of the next line: 15000
  // falls to 12000, and 9000 rises to 10000.
  auto by_hand = painted("a\nb", {10000, 12000});
  by_hand.line_ends[0] = {true, 15000};
  EXPECT_EQ(export_lines(by_hand, 60000).lines[0].end, 12000u);
  by_hand.line_ends[0] = {true, 9000};
  EXPECT_EQ(export_lines(by_hand, 60000).lines[0].end, 10000u);
}

TEST(LyricLanguage, CountsScripts) {
  // Seven Lao code points outweigh the five letters of "hello", while three Thai ones lose to
  // fourteen Latin letters. Text without letters falls back to "en".
  for (const auto& [text, language] :
       {std::pair{"ສະບາຍດີ hello", "lo"}, {"ฉันรัก", "th"}, {"ฉัน and a lot of words", "en"}, {"123", "en"}}) {
    EXPECT_EQ(lyric_language(text), language) << text;
  }
}

TEST(ExportFileName, TakesTheFirstNameThereIsAndMakesItSafe) {
  // A code goes before the title, and the title before the audio's name; a code of spaces counts
  // as none. A title of dots alone gives "song" and does not fall through to the audio's name.
  const struct {
    SongDetails details;
    std::string_view audio;
    std::string_view name;
  } cases[] = {
      {{.title = "A/B: C", .code = "  "}, "x", "A_B_ C.zovm"},
      {{.title = "Song.", .code = ""}, "x", "Song.zovm"},
      {{.title = "...", .code = ""}, "x", "song.zovm"},
      {{.title = "a. .", .code = ""}, "x", "a. .zovm"},
      {{}, "", "songpaint.zovm"},
      {{}, "ไฟล์", "ไฟล์.zovm"},
      {{.title = "t", .code = "K-12"}, "x", "K-12.zovm"},
  };
  for (const auto& [details, audio, name] : cases) EXPECT_EQ(export_file_name(details, audio), name) << name;
}

TEST(ExportSong, WritesAPaintedSongThatReadsBack) {
  test::TempFolder folder;
  const DecodedSong audio{
      .left = std::vector<float>(44100 * 30), .file_bytes = {1, 2, 3}, .name = "take", .sample_rate = 44100};
  // The mark that closes the second line adds no piece, so three times paint both lines in full.
  const auto painting = painted("ฉัน|รัก\nเธอ|", {1000, 1500, 3000});
  const SongDetails details{.title = " เพลง ", .channels = song::ChannelLayout::vocal_only};

  const auto exported = export_song(painting, details, audio, std::nullopt, folder.path());
  ASSERT_FALSE(exported.is_error) << exported.detail;
  EXPECT_EQ(exported.written, folder / "เพลง.zovm");
  EXPECT_FALSE(exists(folder / "เพลง.zovm.tmp"));

  const auto song = song::PaintedSong::read_file(*exported.written);
  ASSERT_TRUE(song) << song.error().message;
  EXPECT_EQ(song->audio, audio.file_bytes);
  EXPECT_EQ(song->meta.title, "เพลง");
  EXPECT_EQ(song->meta.key, std::nullopt);
  EXPECT_EQ(song->meta.language, "th");
  EXPECT_EQ(song->meta.channels, song::ChannelLayout::vocal_only);
  // The first line ends where the second begins, and the second 1500 ms after its piece at 3000.
  EXPECT_THAT(song->lyrics.lines,
              ElementsAre(Field(&song::Line::end, 3000u), Field(&song::Line::end, 4500u)));
}

TEST(ExportSong, TellsWhyNothingWasWritten) {
  const DecodedSong audio{.left = std::vector<float>(100), .sample_rate = 100};
  // This audio has no file bytes either, so the answer shows that finished lines are looked for
  // before the audio is.
  EXPECT_EQ(export_song(painted("a b", {1}), {}, audio, "x.zovm", "").status, "ยังไม่มีบรรทัดที่ปาดครบ");
  const auto empty = export_song(painted("a", {1}), {}, audio, "x.zovm", "");
  EXPECT_EQ(empty.status, "ส่งออกไม่สำเร็จ");
  EXPECT_EQ(empty.detail, "there is no audio");
}

}  // namespace
}  // namespace zov::painter
