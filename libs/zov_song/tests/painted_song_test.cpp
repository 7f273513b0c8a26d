/*
 * Checks painted songs, which are envelopes with the details as JSON in the header and chunks of
 * audio and lyrics in the payload. The tests fix the exact bytes and the way back, the error
 * reported for each kind of damage, and the lyrics and sizes the builder refuses. The last one
 * writes to disk, where a failed write must leave what was there untouched.
 */
#include <gmock/gmock.h>

#include "zov_base/file.h"
#include "zov_fixtures/songs.h"
#include "zov_test/results.h"
#include "zov_test/temp_folder.h"

namespace zov::song {
namespace {

using namespace std::string_literals;
using fixtures::chunk_body;
using test::error_of;
using test::must;

// The detail without a value must leave no key behind in the JSON that the layout test expects.
const PaintedSong painted{
    .meta = {"รัก", "B", std::nullopt, "7", 3, ChannelLayout::vocal_only, true, "th", "Painter"},
    .audio = {'I', 'D', '3'},
    .lyrics = {{{{{500, "la"}}, 900}}},
};

TEST(PaintedSong, HasThisLayoutAndReadsBackEqual) {
  const auto file = must(build_painted_song(painted));
  // A chunk is a name of four letters, a size in four bytes with the lowest first, and the body.
  // 0x2F is 47, the length of the lyrics' JSON.
  const auto payload =
      "AUDI\3\0\0\0ID3LYRT\x2F\0\0\0"s + R"({"lines":[{"segments":[[500,"la"]],"end":900}]})";
  EXPECT_EQ(file,
            fixtures::envelope(R"({"title":"รัก","artist":"B","id":"7","duration":3.0,)"
                               R"("channels":"vocal_only","swap_lr":true,"language":"th","maker":"Painter"})",
                               bytes_of(payload)));

  const test::TempFolder folder;
  EXPECT_EQ(must(PaintedSong::read_file(folder.write("a.zovM", file))), painted);
  // Takes as many bytes off the end as the payload has, since the details must be readable from
  // the front of the file alone.
  const auto without_audio = std::span(file).first(file.size() - payload.size());
  EXPECT_EQ(must(PaintedSong::read_meta(folder.write("b.zovM", without_audio))), painted.meta);
}

TEST(PaintedSong, ReportsTheFirstThingWrong) {
  const Chunk audio{"AUDI", {}};
  const Chunk lyrics{"LYRT", bytes_of(R"({"lines":[]})")};
  const struct {
    const char* details;
    Bytes payload;
    const char* error;
  } cases[] = {
      {"{}", chunk_body({lyrics, {"XTRA", {}}, audio}), "(no error)"},
      {R"({"channels":"Mix"})", {}, "the details are damaged: unknown variant `Mix`"},
      {"{}", {'A', 'U', 'D', 'I', 0}, "the song is cut short"},
      {"{}", {'A', 'U', 'D', 'I', 1, 0, 0, 0}, "the song is cut short"},
      {"{}", chunk_body({{"LYRT", bytes_of("{}")}, lyrics}), "the lyrics are damaged: missing field `lines`"},
      {"{}", chunk_body({{"audi", {}}}), "the song has no audio"},
      {"{}", chunk_body({audio}), "the song has no lyrics"},
      {"{}", chunk_body({audio, {"LYRT", bytes_of(R"([[[[[5,"a"]],4]]])")}}), "line 1: ends before"},
  };
  for (const auto& [details, payload, error] : cases) {
    EXPECT_THAT(error_of(PaintedSong::parse(bytes_of(details), payload)), testing::StartsWith(error));
  }
}

TEST(PaintedSong, IsNotBuiltWhenNoPlayerWouldOpenIt) {
  const auto built_with = [](std::vector<Line> lines) {
    return error_of(build_painted_song({.audio = {1}, .lyrics = {std::move(lines)}}));
  };
  // Equal times are allowed, a line may end on its last syllable, and a line may have no syllables
  // at all.
  EXPECT_EQ(built_with({{{{500}, {500}, {900}}, 900}, {{}, 900}}), "(no error)");
  EXPECT_EQ(built_with({{{{500}, {400}}, 900}}), "line 1: the time goes backwards");
  // 800 is later than the first line's syllable but earlier than its end at 900, and the end is
  // what counts.
  EXPECT_EQ(built_with({{{{500}}, 900}, {{{800}}, 1000}}), "line 2: the time goes backwards");
  EXPECT_EQ(built_with({{{{1200}}, 1100}}), "line 1: ends before its last syllable");

  EXPECT_EQ(error_of(build_painted_song({})), "there is no audio");
  EXPECT_EQ(error_of(build_painted_song({.audio = Bytes(max_painted_audio_size + 1)})),
            "the audio file is too big");
  // The title goes into the envelope's header, so the header limit stops it.
  EXPECT_EQ(error_of(build_painted_song({.meta = {.title = std::string(300'000, 'x')}, .audio = {1}})),
            "the header is too big");
}

TEST(PaintedSong, IsWrittenWholeOrNotAtAll) {
  const test::TempFolder folder;
  const auto file = must(build_painted_song(painted));
  const auto target = folder / "new/folder/song.zovm";
  // The folders do not exist yet and have to be made; the second write then has to replace the
  // first.
  ASSERT_TRUE(write_painted_song_file(target, bytes_of("old")));
  ASSERT_TRUE(write_painted_song_file(target, file));
  EXPECT_EQ(must(PaintedSong::read_file(target)), painted);
  EXPECT_FALSE(exists(folder / "new/folder/song.zovm.tmp"));

  // Putting a file inside makes "taken.zovm" a folder, so the finished file cannot take its place.
  // The temporary file must be gone afterwards and the folder's content kept.
  folder.write("taken.zovm/inside", "kept");
  EXPECT_THAT(error_of(write_painted_song_file(folder / "taken.zovm", file)),
              testing::StartsWith(folder / "taken.zovm: "));
  EXPECT_EQ(folder.read("taken.zovm/inside"), "kept");
  EXPECT_FALSE(exists(folder / "taken.zovm.tmp"));

  // "plain" is a file, so nothing can be created beneath it. The error names the temporary file,
  // with the extension added to the target's name.
  folder.write("plain", "a file");
  EXPECT_THAT(error_of(write_painted_song_file(folder / "plain/song", file)),
              testing::StartsWith(folder / "plain/song.zovm.tmp: "));
}

}  // namespace
}  // namespace zov::song
