#include "lite/sound_sets.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "app/life_cycle.h"
#include "command/command.h"
#include "config/settings.h"
#include "support/test_app.h"
#include "synth/rack.h"
#include "synth/synth_control.h"
#include "synth/transport.h"
#include "update/updates.h"
#include "zov_base/path.h"
#include "zov_test/results.h"

namespace zov::player::lite {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

std::vector<std::string> in_path_order(std::vector<std::string> paths) {
  std::ranges::sort(paths, path::less);
  return paths;
}

TEST(SoundSetSearch, FindsSoundFont2FilesUpToThreeLevelsDownInTheFiveFoldersUp) {
  const test::TempFolder tree;
  for (const char* file : {
           "App/shared/soundfonts/gm/set.SF2",        // two levels below a searched folder
           "App/shared/soundfonts/a/b/c/deep.sf2",    // too deep
           "App/bin/soundfonts/Piano.SF2",            // beside the program
           "App/bin/soundfonts/backup.sf2.bak",       // not a sound file
           "App/bin/soundfonts/.sf2",                 // a name that is all extension
           "App/bin/soundfonts/bank.sf3",             // found only through the dialog
           "App/bin/SoundFont/x/y/Strings.sf2",       // three levels: the folder, x and y
           "SoundFont/top.sf2",                       // two folders above the program
           "App/bin/music/soundfonts/elsewhere.sf2",  // not a folder that is searched
       }) {
    tree.write(file, "RIFF");
  }
  // Links to folders, one of them a loop, where the system makes them (Wine does not): none is followed.
  std::error_code no_links;
  std::filesystem::create_directory_symlink(tree / "App/bin/soundfonts", tree / "App/shared/soundfonts/link",
                                            no_links);
  std::filesystem::create_directory_symlink(tree / "App/bin/soundfonts", tree / "App/bin/soundfonts/loop",
                                            no_links);

  EXPECT_EQ(find_sound_sets(tree / "App/bin"),
            in_path_order({tree / "App/bin/SoundFont/x/y/Strings.sf2", tree / "App/bin/soundfonts/Piano.SF2",
                           tree / "App/shared/soundfonts/gm/set.SF2", tree / "SoundFont/top.sf2"}));
  EXPECT_THAT(find_sound_sets(tree / "a/b/c/d"), ElementsAre(tree / "SoundFont/top.sf2"));
  EXPECT_THAT(find_sound_sets(tree / "a/b/c/d/e"), IsEmpty());
}

TEST(SoundSetSearch, KeepsTheFirstSixtyInPathOrder) {
  const test::TempFolder tree;
  std::vector<std::string> written;
  for (int i = 0; i < 75; ++i) {
    written.push_back(tree.write(fmt::format("soundfonts/{}/bank{}.sf2", i % 3, 74 - i), "RIFF"));
  }
  written = in_path_order(written);
  written.resize(most_found_sets);
  EXPECT_EQ(find_sound_sets(tree.path()), written);
}

struct Chooser : testing::Test {
  Chooser() { clear_pending_sound_set(); }

  // Frames of the lite logic's own step until the rack has loaded all that it holds.
  void settle() {
    player.wait_for([&] {
      lite_sound_chooser(player, state);
      return !is_rack_loading(player->synth) && !state.search;
    });
    lite_sound_chooser(player, state);
  }
  std::vector<std::string> rack() const {
    std::vector<std::string> paths;
    for (const auto& entry : player_app().synth.rack.entries) paths.push_back(entry.path);
    return paths;
  }
  const App& player_app() const { return const_cast<TestApp&>(player).app(); }
  void pick(std::string path) {
    set_sound_set(player, std::move(path), show_pass(player, Command::sound_panel).value());
  }

  TestApp player;
  ChooserState state;
  const std::string first = player.folder / "program/soundfonts/default.sf2";
};

TEST_F(Chooser, AppliesTheFirstRunChoicesOnceAndKeepsAdvancedModeOff) {
  config::Settings& settings = player->settings;
  settings.lite.ready = false;
  settings.ui.advanced = true;
  settings.master.auto_level = false;
  settings.network.auto_update = false;
  lite_sound_chooser(player, state);
  EXPECT_TRUE(settings.lite.ready);
  EXPECT_FALSE(settings.ui.advanced);
  EXPECT_TRUE(settings.master.auto_level);
  EXPECT_TRUE(settings.network.auto_update);

  settings.ui.advanced = true;
  settings.master.auto_level = false;
  lite_sound_chooser(player, state);
  EXPECT_FALSE(settings.ui.advanced);
  EXPECT_FALSE(settings.master.auto_level);
}

// A listed file that is not there, as on a drive not plugged in, stays listed to come back with the drive,
// and is not offered meanwhile.
TEST_F(Chooser, ListsTheRackAndWhatTheSearchFindsOnceAndKeepsAFileThatIsNotThere) {
  const auto found = player.write_bank("program/SoundFont/found.sf2");
  const auto gone = player.write_bank("program/SoundFont/gone.sf2");
  settle();
  EXPECT_THAT(player->settings.lite.fonts, ElementsAre(first, found, gone));

  std::filesystem::remove(gone);
  std::filesystem::remove(first);  // still in the rack
  player.write_bank("program/SoundFont/later.sf2");
  settle();
  EXPECT_THAT(player->settings.lite.fonts, ElementsAre(first, found, gone));
  EXPECT_TRUE(is_sound_set_at_hand(player, first));
  EXPECT_FALSE(is_sound_set_at_hand(player, gone));

  player.write_bank("program/SoundFont/gone.sf2");
  EXPECT_TRUE(is_sound_set_at_hand(player, gone));
}

// A settings file from elsewhere: what the disk still has stays listed as it was, and of the rest only the
// first few.
TEST_F(Chooser, KeepsAHugeListOfWhatIsThereAndAFewOfTheRest) {
  settle();
  const auto bank = player.write_bank("bank.sf2");
  const auto folder = player.folder / "program";
  auto& listed = player->settings.lite.fonts;
  listed = {bank, bank, folder};
  for (int i = 0; i < 10'000; ++i) listed.push_back(player.folder / fmt::format("gone/{}.sf2", i));
  lite_sound_chooser(player, state);
  std::vector<std::string> kept = {bank, bank, folder};
  for (std::size_t i = 0; i < most_absent_sets; ++i)
    kept.push_back(player.folder / fmt::format("gone/{}.sf2", i));
  kept.push_back(first);
  EXPECT_EQ(listed, kept);
}

TEST_F(Chooser, APickLeavesOnlyItsFileInTheRackOnceLoaded) {
  settle();
  const auto picked = player.write_bank("picked.sf2");
  pick(picked);
  pick(picked);  // twice: one slot
  EXPECT_THAT(rack(), ElementsAre(first, picked));
  EXPECT_EQ(pending_sound_set(), picked);
  EXPECT_EQ(sound_set_in_use(player), std::nullopt);

  settle();
  EXPECT_THAT(rack(), ElementsAre(picked));
  EXPECT_EQ(sound_set_in_use(player), picked);
  EXPECT_EQ(pending_sound_set(), std::nullopt);
  EXPECT_THAT(player.take_toasts(), testing::Contains("เปลี่ยนเสียงดนตรีแล้ว"));
  EXPECT_THAT(player->settings.lite.fonts, ElementsAre(first, picked));
}

TEST_F(Chooser, ADamagedPickLeavesTheRackAndTheSetInUse) {
  settle();
  const auto damaged = player.folder.write("damaged.sf2", "RIFF");
  pick(damaged);
  settle();
  EXPECT_THAT(rack(), ElementsAre(first));
  EXPECT_EQ(sound_set_in_use(player), first);
  EXPECT_EQ(pending_sound_set(), std::nullopt);
  const auto toasts = player.take_toasts();
  EXPECT_EQ(std::ranges::count_if(toasts, [](const std::string& text) { return text.starts_with("! "); }), 1)
      << testing::PrintToString(toasts);

  // The next save lists the set in use alone.
  player::save(player);
  EXPECT_THAT(player->settings.sounds.soundfonts, ElementsAre(first));
}

TEST_F(Chooser, APickThatTheFullRackRefusesIsReportedAndDropped) {
  settle();
  while (player->synth.rack.entries.size() < 8) {
    test::must(load_soundfonts(player->synth, player.folder / fmt::format("{}.sf2", rack().size())));
  }
  pick(player.write_bank("ninth.sf2"));
  EXPECT_THAT(player.take_toasts(), ElementsAre(StartsWith("! ")));
  lite_sound_chooser(player, state);
  EXPECT_EQ(pending_sound_set(), std::nullopt);
}

TEST_F(Chooser, ChecksForUpdatesAMinuteAfterItStartsAndEverySixHoursWhileNothingPlays) {
  player->settings.network.auto_update = false;  // checks come all the same
  const auto checks = [&] { return player->updates.checked_at; };
  lite_sound_chooser(player, state);
  player->now += seconds_to_first_update_check - 1;
  lite_sound_chooser(player, state);
  EXPECT_EQ(checks(), std::nullopt);

  player->now += 1;
  lite_sound_chooser(player, state);
  ASSERT_TRUE(checks());
  const double first_check = *checks();

  // A downloaded release stays ready to install.
  player->updates.status = update::status::Ready{{.version = "7.1.0"}, "setup.exe"};
  player->now += seconds_between_update_checks;
  lite_sound_chooser(player, state);
  EXPECT_TRUE(std::holds_alternative<update::status::Ready>(player->updates.status));
  EXPECT_EQ(checks(), first_check);

  player->updates.status = update::status::UpToDate{};
  player->synth.transport.play_state = PlayState::playing;
  lite_sound_chooser(player, state);
  EXPECT_EQ(checks(), first_check);
  player->synth.transport.play_state = PlayState::stopped;
  lite_sound_chooser(player, state);
  EXPECT_GT(*checks(), first_check);
}

}  // namespace
}  // namespace zov::player::lite
