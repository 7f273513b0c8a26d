/*
 * Checks the stem song readers against bytes laid out by hand, chunk lists with one thing wrong,
 * and files in a temporary folder. Good input is compared as a whole `StemSong`; bad input by how
 * its error message begins.
 */
#include <gmock/gmock.h>

#include "zov_fixtures/songs.h"
#include "zov_test/results.h"
#include "zov_test/temp_folder.h"

namespace zov::stemsong {
namespace {

using namespace std::string_literals;
using fixtures::chunk_body;
using test::error_of;
using test::must;
using testing::StartsWith;

// The audio is never decoded, so four bytes do for a track.
Bytes tracks_of(std::size_t count, std::string_view json = "{}") {
  return song::write_track_list(std::vector(count, song::TrackRecord{bytes_of(json), bytes_of("OggS")}));
}

TEST(StemSong, HasThisLayout) {
  const auto details =
      R"({"title":"A","artist":"B","key":"G","id":"7","duration":2,"language":"lo","maker":"M"})";
  // The chunk length 0xA4 is 164: 3 bytes of version and count, 142 for the first track, 14 for
  // the second and 5 of "spare", which the reader must ignore. In the first track 0x80 is the 128
  // bytes of JSON, and an eight-byte length precedes the audio. The `s` suffix keeps the zero
  // bytes, at which a plain literal would end.
  const auto payload = "TRKS\xA4\0\0\0\1\2\0\x80\0\0\0"s +
                       R"({"role":"keys","name":"Piano","codec":"flac","rate":48000,"channels":1,"frames":9,)"
                       R"("gain_db":-3,"pan":1,"on":false,"offset_ms":5})" +
                       "\2\0\0\0\0\0\0\0\7\6"s + "\2\0\0\0{}\0\0\0\0\0\0\0\0"s + "spare";
  const StemSong expected{
      .meta = {"A", "B", "G", "7", 2, "lo", "M"},
      .tracks = {{{"keys", "Piano", "flac", 48000, 1, 9, -3, 1, false, 5}, {7, 6}},
                 {{"other", "", "vorbis", 44100, 2, 0, 0, 0, true, 0}, {}}},
  };
  EXPECT_EQ(must(StemSong::parse(bytes_of(details), bytes_of(payload))), expected);
}

TEST(StemSong, IsReadFromAFileWholeOrByItsDetails) {
  const test::TempFolder folder;
  const auto song = fixtures::stem_song();
  const auto file = folder.write("a.zovS", fixtures::zovs_file(song));
  EXPECT_EQ(must(StemSong::read_file(file)), song);
  EXPECT_EQ(must(StemSong::read_meta(file)), song.meta);

  EXPECT_THAT(error_of(StemSong::read_file(folder / "b.zovS")), StartsWith(folder / "b.zovS: "));
  EXPECT_THAT(error_of(StemSong::read_meta(folder.write("c.zovS", fixtures::envelope("7", {})))),
              StartsWith("the details are damaged: "));
}

TEST(StemSong, ReportsTheFirstThingWrong) {
  auto overstated = tracks_of(2);
  // Byte 0 is the version and byte 1 the low byte of the count, so the list now claims 3 tracks
  // and holds 2.
  overstated[1] = 3;
  // Texts that end in a colon leave the wording of the JSON reader open. The first case passes
  // because the later list of 32 replaces the 33; the overstated list fails although a good one
  // follows it.
  const std::pair<Bytes, const char*> cases[] = {
      {chunk_body({{"TRKS", tracks_of(33)}, {"TRKS", tracks_of(32)}}), "(no error)"},
      {{'T', 'R'}, "the song is cut short"},
      {chunk_body({{"AUDI", {}}}), "the song has no tracks (this is not a .zovS)"},
      {chunk_body({{"TRKS", Bytes{2, 0}}}), "the tracks are cut short"},
      {chunk_body({{"TRKS", overstated}, {"TRKS", tracks_of(1)}}), "the tracks are cut short"},
      {chunk_body({{"TRKS", Bytes{2, 0, 0}}}), "track list version 2 is not known"},
      {chunk_body({{"TRKS", tracks_of(0)}}), "the number of tracks is not right"},
      {chunk_body({{"TRKS", tracks_of(33)}}), "the number of tracks is not right"},
      {chunk_body({{"TRKS", tracks_of(1, R"({"rate":-1})")}}), "a track's details are damaged: "},
      {chunk_body({{"LYRT", bytes_of("{")}}), "the lyrics are damaged: "},
      {chunk_body({{"TRKS", tracks_of(1)}, {"LYRT", bytes_of(R"([[[[[5,"a"],[4,"b"]],9]]])")}}),
       "line 1: the time goes backwards"},
  };
  for (const auto& [payload, error] : cases) {
    EXPECT_THAT(error_of(StemSong::parse(bytes_of("{}"), payload)), StartsWith(error));
  }
}

TEST(StemSong, RoleNamesMatchExactly) {
  EXPECT_EQ(stem_role_from_name("hihat"), StemRole::hihat);
  // The last name, index 15: a name missing or added anywhere before it would shift this result.
  EXPECT_EQ(stem_role_from_name("backing"), StemRole::backing);
  for (const auto* name : {"Hihat", "hi-hat", "guitar", ""})
    EXPECT_EQ(stem_role_from_name(name), std::nullopt);
}

}  // namespace
}  // namespace zov::stemsong
