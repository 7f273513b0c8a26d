#include <gmock/gmock.h>

#include <filesystem>

#include "app/life_cycle.h"
#include "config/settings.h"
#include "flow/now_playing.h"
#include "library/library.h"
#include "support/test_app.h"
#include "zov_fixtures/songs.h"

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
// old folder is told of as any missing folder is. A host who took the test songs out keeps them out.
TEST(LaterRuns, TheTestSongsPlayFromWhereTheProgramHasMoved) {
  TestApp player(first_run);
  player.start();
  player.finish_starting();
  save(player);

  const auto old_folder = player.folder / "program/songs/ZOV Test";
  std::filesystem::rename(player.folder / "program", player.folder / "moved");
  player.host.folders.program = player.host.folders.working = player.folder / "moved";
  player.start({.song = "ZOVTEST5"});
  player.wait_for([&] { return !player->library.is_busy(); });
  EXPECT_EQ(current_id(player), "ZOVTEST5");
  const auto& sources = player->library.db().sources();
  ASSERT_EQ(sources.size(), 2u);
  EXPECT_EQ(sources[1].path, player.folder / "moved/songs/ZOV Test");
  for (const auto& song : player->library.db().songs()) {
    EXPECT_THAT(songdb::main_path(song.location), testing::StartsWith(sources[1].path));
  }
  EXPECT_THAT(player.take_toasts(), Contains("! อ่านไม่ได้: " + old_folder + ": folder not found"));

  player->library.remove_source(1);
  player->library.remove_source(0);
  save(player);
  player.start();
  EXPECT_FALSE(player->library.is_scanning());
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
