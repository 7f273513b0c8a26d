#include <gmock/gmock.h>

#include <filesystem>

#include "app/life_cycle.h"
#include "config/settings.h"
#include "flow/now_playing.h"
#include "library/library.h"
#include "support/test_app.h"
#include "zov_fixtures/songs.h"
#include "zov_test/results.h"

namespace zov::player {
namespace {

using testing::Contains;

const TestAppOptions first_run = {
    .settings = [](auto& settings) { settings.library.test_songs_added = false; }, .started = false};

std::string current_id(TestApp& player) {
  return player->playing.current ? player->playing.current->song.id : "(none)";
}

TEST(FirstRun, TheTestSongsAreScannedAfterASharedLibraryAndThenTheCodeStarts) {
  TestApp player(first_run);
  fixtures::write_ncn_song(player.folder / "program/shared/NCN");

  player.start({.song = "zovtest5"});
  EXPECT_FALSE(player->settings.library.test_songs_added);
  player.wait_for([&] { return !player->library.is_busy(); });

  EXPECT_THAT(player.take_toasts(), testing::Not(Contains(testing::StartsWith("!"))));
  EXPECT_EQ(player->library.db().songs().size(), 9u);
  EXPECT_TRUE(player->settings.library.test_songs_added);
  EXPECT_EQ(current_id(player), "ZOVTEST5");
}

// Without a library of the host's own, a first run says so once, and then what the test songs' scan found.
TEST(FirstRun, TellsOfAMissingLibraryAndOfTheTestSongs) {
  TestApp player(first_run);
  player.start();
  player.wait_for([&] { return !player->library.is_busy(); });
  const auto toasts = player.take_toasts();
  EXPECT_THAT(toasts, Contains(testing::StartsWith("! ยังไม่มีคลังเพลง — ")).Times(1));
  EXPECT_THAT(toasts, Contains("คลังเพลง: 8 เพลง"));
}

TEST(LaterRuns, ScanOnlyWhenATestSongHadToBeWrittenAgain) {
  TestApp player(first_run);
  player.start();
  player.finish_starting();
  save(player);

  player.start({.song = "ZOVTEST3"});
  EXPECT_FALSE(player->library.is_scanning());
  EXPECT_EQ(current_id(player), "ZOVTEST3");

  const auto file = "program/songs/ZOV Test/ZOVTEST5 Jazz Test.zov";
  const auto contents = player.folder.read(file);
  player.folder.write(file, "damaged");
  player.start();
  EXPECT_TRUE(player->library.is_scanning());
  EXPECT_EQ(player.folder.read(file), contents);
}

// Installed again in another folder with the data kept: the test songs play from where they are now, and the
// old folder, which went with the program, leaves the catalogue. A host who took the test songs out keeps
// them out.
TEST(LaterRuns, TheTestSongsPlayFromWhereTheProgramHasMoved) {
  TestApp player(first_run);
  player.start();
  player.finish_starting();
  save(player);

  std::filesystem::rename(player.folder / "program", player.folder / "moved");
  player.host.folders.program = player.host.folders.working = player.folder / "moved";
  player.start({.song = "ZOVTEST5"});
  player.wait_for([&] { return !player->library.is_busy(); });
  EXPECT_EQ(current_id(player), "ZOVTEST5");
  const auto& sources = player->library.db().sources();
  ASSERT_EQ(sources.size(), 1u);
  EXPECT_EQ(sources[0].path, player.folder / "moved/songs/ZOV Test");
  for (const auto& song : player->library.db().songs()) {
    EXPECT_THAT(songdb::main_path(song.location), testing::StartsWith(sources[0].path));
  }
  EXPECT_THAT(player.take_toasts(), testing::Not(Contains(testing::StartsWith("! "))));

  // Each later move leaves no folder behind either.
  save(player);
  std::filesystem::rename(player.folder / "moved", player.folder / "again");
  player.host.folders.program = player.host.folders.working = player.folder / "again";
  player.start();
  player.wait_for([&] { return !player->library.is_busy(); });
  ASSERT_EQ(player->library.db().sources().size(), 1u);
  EXPECT_EQ(player->library.db().sources()[0].path, player.folder / "again/songs/ZOV Test");

  player->library.remove_source(0);
  save(player);
  player.start();
  EXPECT_FALSE(player->library.is_scanning());
}

// A host's own folder of that name, on a drive not plugged in when the program has moved, is not the
// program's to take out.
TEST(LaterRuns, AHostsFolderNamedAsTheTestSongsStaysWhenItIsGone) {
  TestApp player(first_run);
  player.start();
  player.finish_starting();
  const auto own = player.folder / "usb/ZOV Test";
  std::filesystem::create_directories(player.folder / "usb");
  std::filesystem::copy(player.folder / "program/songs/ZOV Test", own,
                        std::filesystem::copy_options::recursive);
  test::must(player->library.start_scan(own, false));
  player.wait_for([&] { return !player->library.is_busy(); });
  save(player);

  std::filesystem::rename(player.folder / "usb", player.folder / "unplugged");
  std::filesystem::rename(player.folder / "program", player.folder / "moved");
  player.host.folders.program = player.host.folders.working = player.folder / "moved";
  player.start();
  player.wait_for([&] { return !player->library.is_busy(); });
  std::vector<std::string> paths;
  for (const auto& source : player->library.db().sources()) paths.push_back(source.path);
  EXPECT_THAT(paths, testing::UnorderedElementsAre(own, player.folder / "moved/songs/ZOV Test"));
}

// A folder of test songs that is still there stays in the catalogue, whatever it holds now.
TEST(LaterRuns, AnOldTestSongsFolderThatIsStillThereStays) {
  TestApp player(first_run);
  player.start();
  player.finish_starting();
  save(player);

  std::filesystem::copy(player.folder / "program", player.folder / "moved",
                        std::filesystem::copy_options::recursive);
  std::filesystem::remove(player.folder / "program/songs/ZOV Test/ZOVTEST5 Jazz Test.zov");
  player.host.folders.program = player.host.folders.working = player.folder / "moved";
  player.start();
  player.wait_for([&] { return !player->library.is_busy(); });
  EXPECT_THAT(player->library.db().sources(), testing::SizeIs(2));
}

// A second copy of the program, beside the first: the test songs still lie where the catalogue has them, and
// play from there, so no second folder of them is added.
TEST(LaterRuns, ASecondCopyOfTheProgramAddsNoSecondFolderOfTestSongs) {
  TestApp player(first_run);
  player.start();
  player.finish_starting();
  save(player);

  std::filesystem::copy(player.folder / "program", player.folder / "copy",
                        std::filesystem::copy_options::recursive);
  player.host.folders.program = player.host.folders.working = player.folder / "copy";
  player.start({.song = "ZOVTEST5"});
  EXPECT_FALSE(player->library.is_scanning());
  EXPECT_EQ(current_id(player), "ZOVTEST5");
  EXPECT_THAT(player->library.db().sources(), testing::SizeIs(1));
}

TEST(CommandLineSong, IsAFileOrElseACode) {
  TestApp player;
  player.write_song({.id = "F1", .title = ""});

  player.start({.song = player.folder / "songs/F1.zov"});
  ASSERT_EQ(current_id(player), "F1");
  EXPECT_EQ(player->playing.current->song.title, "F1");

  player.start({.song = "missing.zov"});
  EXPECT_THAT(player.take_toasts(), Contains("! ไม่พบเพลง missing.zov"));
  EXPECT_EQ(player->library.pending_song, std::nullopt);
}

// A later run given a folder with the code waits for that folder's scan, which brings the song in.
TEST(CommandLineSong, ACodeWaitsForAScanOfThisRun) {
  TestApp player(first_run);
  player.start();
  player.finish_starting();
  save(player);

  player.write_song("N1");
  player.start({.library = player.folder / "songs", .song = "N1"});
  EXPECT_TRUE(player->library.is_scanning());
  EXPECT_EQ(current_id(player), "(none)");
  player.wait_for([&] { return !player->library.is_scanning(); });
  EXPECT_EQ(current_id(player), "N1");
  EXPECT_THAT(player.take_toasts(), testing::Not(Contains(testing::StartsWith("! ไม่พบเพลง"))));
}

}  // namespace
}  // namespace zov::player
