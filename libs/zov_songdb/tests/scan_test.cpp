/*
 * Checks how folders become songs: what a scan lists, what it reports as an error, how it drops
 * copies, and what the separate check says of damaged songs. Most tests fill one or both source
 * folders, scan them and compare codes, errors or counts. Results follow the order of the sources,
 * and within each a fixed order of codes or paths, so the expected lists are exact.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "catalogues.h"
#include "scan/workers.h"
#include "zov_base/file.h"
#include "zov_fixtures/songs.h"
#include "zov_ncnparser/lyrics.h"
#include "zov_songdb/check.h"
#include "zov_test/results.h"
#include "zov_test/temp_folder.h"

namespace zov::songdb {
namespace {

using namespace fixtures;
using test::must;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::StartsWith;

class Scan : public testing::Test {
 protected:
  ScanResult scan(const ScanOptions& options = {}) { return scan_sources(sources, progress, options); }

  // Declared first, as members are initialised in this order: ncn and own are built from it, and
  // sources from them.
  test::TempFolder folder;
  std::string ncn = folder / "ncn";
  std::string own = folder / "own";
  std::vector<Source> sources{{ncn, SourceKind::ncn}, {own, SourceKind::zov}};
  ScanProgress progress;
};

TEST_F(Scan, ReadsEveryKindOfSongAndGoesOnPastTheBadOnes) {
  const auto entry = write_ncn_song(ncn, {.id = "n1"});
  // A MIDI with neither lyrics nor cursor gives no song, no error and no step of progress.
  folder.write("ncn/Song/lonely.mid", "x");
  folder.write("own/a.ZOV", zov_file(song_doc({.id = "é1"})));
  const auto bad = folder.write("own/bad.zovS", "not a song");
  // With no id inside, the song takes its file's name, c, as its code.
  folder.write("own/c.zovg", zov_file(song_doc({.id = ""})));
  folder.write("own/d.zovM", zovm_file(painted_song({.id = "painted"})));
  folder.write("own/e.zovs", zovs_file(stem_song({.id = "studio"})));
  sources.push_back({folder / "unplugged", SourceKind::zov});
  sources.push_back({own, SourceKind::ncn});

  const auto result = scan();
  ASSERT_EQ(codes(result.songs), (Codes{"n1", "é1", "c", "painted", "studio"}));
  EXPECT_EQ(result.songs[0], (Song{"N1", "n1", "สวัสดี", "Test Artist", "C", 0,
                                   NcnLocation{*entry.midi, *entry.lyrics, *entry.cursor}}));
  EXPECT_THAT(result.songs[1], FieldsAre("É1", "é1", "สวัสดี", "Test Artist", "C", 1u, testing::_));
  for (const auto& song : result.songs) EXPECT_EQ(song.is_stem_song(), song.id == "c" || song.id == "studio");
  EXPECT_THAT(result.errors, ElementsAre(folder / "unplugged: folder not found",
                                         own + ": no Song/Lyrics/Cursor folders", StartsWith(bad + ": ")));
  // One NCN song and five files in own; the bad one counts as done too.
  EXPECT_EQ(progress.done, 6u);
  EXPECT_EQ(progress.total, 6u);
}

// A lyrics file that the player would refuse to sing keeps its song out of the catalogue: the scan names it
// among its errors, as the song's start would.
TEST_F(Scan, ListsNoSongWhoseLyricsAreTooLargeToSing) {
  write_ncn_song(ncn, {.id = "good"});
  const auto huge = write_ncn_song(ncn, {.id = "huge"});
  // The filler alone is as long as the limit, so the header lines push the file past it.
  must(write_file(*huge.lyrics,
                  bytes_of("Song\r\nArtist\r\nC\r\n\r\n" + std::string(ncn::largest_lyrics_file, 'w'))));
  // Nothing was written below own, so keeping it would add an error for a folder not found.
  sources.pop_back();
  const auto result = scan();
  EXPECT_EQ(codes(result.songs), (Codes{"good"}));
  EXPECT_THAT(result.errors,
              ElementsAre(*huge.lyrics + ": " + ncn::read_lyrics_file(*huge.lyrics).error().message));
}

// A painted song is read whole, so one whose body is damaged is the scan's error, not a row that fails
// only when it is sung.
TEST_F(Scan, ListsNoPaintedSongWhoseBodyIsDamaged) {
  folder.write("own/sound.zovM", zovm_file(painted_song({.id = "sound"})));
  auto cut = zovm_file(painted_song({.id = "cut"}));
  cut.pop_back();
  const auto damaged = folder.write("own/cut.zovM", cut);
  sources.erase(sources.begin());
  const auto result = scan();
  EXPECT_EQ(codes(result.songs), (Codes{"sound"}));
  EXPECT_THAT(result.errors, ElementsAre(damaged + ": the file is cut short"));
}

TEST_F(Scan, CollectsSongFilesInPathOrderAndEndsALinkCycle) {
  // Paths compare folder by folder, so x/1.zovG comes before x-1.zov although - sorts before / as
  // a character. The folder old.zov is entered like any other, while a bare .zov and other endings
  // are not songs.
  for (const auto* name : {"x-1.zov", "x/1.zovG", "X.zov", "old.zov/2.zovm", ".zov", "e.zovx", "f.mp3"}) {
    folder.write(name, "");
  }
  std::error_code links_need_a_privilege_on_windows;
  // The link leads back to the top, so following it without end would list the same songs again.
  // Where no link can be made the error is ignored and the order is still checked.
  std::filesystem::create_directory_symlink(folder.path(), folder / "x/up",
                                            links_need_a_privilege_on_windows);
  EXPECT_THAT(collect_song_files(folder.path()), ElementsAre(folder / "X.zov", folder / "old.zov/2.zovm",
                                                             folder / "x/1.zovG", folder / "x-1.zov"));
}

TEST_F(Scan, KeepsTheCopyWithTheShortestCodeThatIsNotIgnored) {
  const auto ignored = write_ncn_song(ncn, {.id = "1"});
  // Three copies of song 1. Length counts characters, not bytes, so ข2 and ก9 are shorter than
  // 100, and ก9 wins the tie by sorting first.
  for (const auto* id : {"100", "ข2", "ก9"}) write_ncn_song(ncn, {.id = id});
  write_ncn_song(ncn, {.id = "KEY", .key = "D"});
  write_ncn_song(ncn, {.id = "SIZE", .lines = {"other words"}});
  for (const auto* id : {"UNTITLED1", "UNTITLED2"}) write_ncn_song(ncn, {.id = id, .title = ""});

  // Song 1 has the shortest code, but it is ignored before copies are compared and not counted as
  // one: of the three left, two are duplicates. Another key or other words make another song, and
  // songs without a title are not taken for copies.
  const auto result = scan({.dedupe = true, .ignored = {*ignored.midi}});
  EXPECT_EQ(codes(result.songs), (Codes{"KEY", "SIZE", "UNTITLED1", "UNTITLED2", "ก9"}));
  EXPECT_EQ(result.duplicates, 2u);
  EXPECT_EQ(scan().songs.size(), 8u);
}

TEST_F(Scan, TellsWhatKindOfFolderItIsGiven) {
  // The files add up from step to step, so each answer shows which sign outweighs those before it:
  // a song file beats a loose .lyr, and a set of NCN folders beats the song file.
  EXPECT_EQ(is_song_folder(folder.path()), std::nullopt);
  folder.write("x.lyr", "");
  EXPECT_EQ(is_song_folder(folder.path()), SourceKind::ncn);
  folder.write("deep/y.zov", "");
  EXPECT_EQ(is_song_folder(folder.path()), SourceKind::zov);
  write_ncn_song(ncn);
  EXPECT_EQ(is_song_folder(folder.path()), SourceKind::ncn);
}

TEST_F(Scan, TakesTheWalksOfItsFoldersAsIfItHadWalkedThemItself) {
  write_ncn_song(ncn, {.id = "n1"});
  write_ncn_song(ncn, {.id = "n2"});
  folder.write("ncn/Song/lonely.mid", "x");
  folder.write("own/a.zov", zov_file(song_doc({.id = "a"})));
  folder.write("own/deep/b.zovg", zov_file(song_doc({.id = "b"})));
  const auto walked_ncn = walk_song_folder(ncn);
  const auto walked_own = walk_song_folder(own);
  ASSERT_TRUE(walked_ncn && walked_own);
  EXPECT_EQ(walked_ncn->kind, SourceKind::ncn);
  EXPECT_EQ(walked_own->kind, SourceKind::zov);

  const auto walking = scan();
  // A walk of another kind than its source's is not taken.
  const auto given = scan({.walked = {*walked_ncn, *walked_own, {.path = own, .kind = SourceKind::ncn}}});
  EXPECT_EQ(codes(given.songs), (Codes{"n1", "n2", "a", "b"}));
  EXPECT_EQ(given.songs, walking.songs);
  EXPECT_EQ(given.errors, walking.errors);
}

TEST_F(Scan, AReaderThatPanicsCostsOnlyItsOwnSong) {
  const auto read = [](int item) {
    ensure(item != 2, "the reader broke");
    return item;
  };
  // The last argument makes the result for an item whose reader panicked: here 2 becomes -2 and
  // keeps its place.
  EXPECT_THAT(read_all(std::vector{1, 2, 3}, progress, read, std::negate{}), ElementsAre(1, -2, 3));
}

TEST(ScanWorkers, AreTwicePerProcessorWithinBoundsAndEightWhenTheCountIsUnknown) {
  // Twice 1 is raised to 4, twice 64 is cut to 32, and 0 stands for an unknown count.
  const std::pair<std::size_t, std::size_t> cases[] = {{0, 8}, {1, 4}, {2, 4}, {3, 6}, {16, 32}, {64, 32}};
  for (const auto& [processors, workers] : cases)
    EXPECT_EQ(reader_threads(processors), workers) << processors;
}

TEST_F(Scan, TheCheckSaysWhatIsWrongWithEachDamagedSong) {
  write_ncn_song(ncn, {.id = "sound"});
  const auto hollow = write_ncn_song(ncn, {.id = "hollow", .lines = {}});
  must(write_file(*hollow.midi, {}));
  const auto midi = folder.write("ncn/midi only.mid", "x");
  const auto cursor = folder.write("ncn/cursor only.cur", "x");
  folder.write("own/sound.zovM", zovm_file(painted_song()));
  const auto junk = folder.write("own/junk.zov", "not a song");
  const auto wordless = folder.write("own/wordless.zov", zov_file(song_doc({.id = "77", .lines = {}})));

  // Sound songs get no row. NCN rows go by code and the others by path, so junk comes before 77. A
  // file that cannot be read goes by its file name and has no title, and the last list holds just
  // the files that exist.
  const CheckResult expected{
      {"cursor only", "", {"ไม่มีไฟล์เสียงดนตรี", "ไม่มีไฟล์เนื้อร้อง"}, cursor, {cursor}},
      {"hollow",
       "สวัสดี",
       {"ไฟล์เสียงดนตรีว่างเปล่า", "เนื้อร้องว่างเปล่า"},
       *hollow.midi,
       {*hollow.midi, *hollow.lyrics, *hollow.cursor}},
      {"midi only", "", {"ไม่มีไฟล์เนื้อร้อง", "ไม่มีไฟล์เคอร์เซอร์ (Cursor)"}, midi, {midi}},
      {"junk", "", {"อ่านไฟล์เพลงไม่ได้"}, junk, {junk}},
      {"77", "สวัสดี", {"ไม่มีเนื้อร้อง"}, wordless, {wordless}},
  };
  EXPECT_EQ(check_sources(sources, progress), expected);
}

}  // namespace
}  // namespace zov::songdb
