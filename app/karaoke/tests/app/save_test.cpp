/*
 * Checks what `save` puts into config.json, what the next start brings back from it, and what
 * happens when the file was reset or cannot be written. Calling `start` again on the same test
 * player stands for the next run. Failures are made by breaking the real data folder on the disk,
 * not by a faked error.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "app/life_cycle.h"
#include "config/settings_file.h"
#include "support/test_app.h"
#include "synth/mixer.h"
#include "zov_test/results.h"

namespace zov::player {
namespace {

TEST(Save, TheMixerComesBackAsItWasButWithoutSolos) {
  TestApp player;
  set_strip(player->synth, StripKind::channel, 3, {.gain_db = -6, .solo = true});
  set_strip(player->synth, StripKind::piece, 0, {.mute = true});
  set_group(player->synth, 2, {.gain_db = 3});
  // Empties the first insert, which must still be empty after the restart.
  set_master_fx(player->synth, 0, std::nullopt);
  set_send_fx(player->synth, {.reverb_room = 0.9f});
  set_kit_decay(player->synth, {100, 200});
  set_master_volume(player->synth, 0.5f);

  save(player);
  player.start();

  const SynthControl& synth = player->synth;
  // The whole strip is compared, so the gain must survive, the solo must be gone and nothing else
  // may differ.
  EXPECT_EQ(synth.mixer.channels[3], synth::StripParams{.gain_db = -6});
  EXPECT_TRUE(synth.mixer.kit[0].mute);
  EXPECT_EQ(synth.mixer.groups[2].gain_db, 3);
  EXPECT_FALSE(synth.mixer.inserts[0]);
  EXPECT_EQ(synth.mixer.fx.reverb_room, 0.9f);
  EXPECT_EQ(synth.mixer.kit_decay[1], 200);
  EXPECT_EQ(synth.mixer.volume, 0.5f);
}

TEST(Save, WritesNothingOverAReset) {
  TestApp player;
  set_master_volume(player->synth, 0.1f);
  // The file now holds the defaults while the running player still has the volume of 0.1, which
  // the save below must not write back.
  test::must(player->settings_file.reset({}));
  const auto defaults = player.folder.read("data/config.json");

  save(player);

  EXPECT_EQ(player.folder.read("data/config.json"), defaults);
}

// A data folder that cannot take a file: full, read-only or gone, the player sees the same refusal.
void break_data_folder(const test::TempFolder& folder) {
  // The folder is moved aside, not deleted, so that mending can bring its files back. A plain file
  // in its place makes writes beneath it fail whatever rights the user has.
  std::filesystem::rename(folder / "data", folder / "data.away");
  folder.write("data", "not a folder");
}

void mend_data_folder(const test::TempFolder& folder) {
  // The file has to go first, as a folder cannot be renamed onto it.
  std::filesystem::remove(folder / "data");
  std::filesystem::rename(folder / "data.away", folder / "data");
}

// Each save that fails tries again, changed or not, and says so again; the first that works writes the file.
TEST(Save, EverySaveThatFailsTriesAgainAndTellsOfIt) {
  TestApp player;
  // Discards the toasts of the start, so that those counted later come from the saves alone.
  player.take_toasts();
  std::vector<std::string> reports;
  player.host.write_report = [&](auto, auto text) { reports.emplace_back(text); };
  const auto told_after_saves = [&](int times) {
    for (int i = 0; i < times; ++i) save(player);
    return player.take_toasts();
  };

  set_master_volume(player->synth, 0.1f);
  break_data_folder(player.folder);
  const auto told = told_after_saves(3);
  EXPECT_THAT(told, testing::SizeIs(3));
  EXPECT_THAT(told, testing::Each(testing::StartsWith("! บันทึกการตั้งค่าไม่ได้: ")));
  EXPECT_THAT(reports, testing::SizeIs(3));

  mend_data_folder(player.folder);
  // Nothing has changed since the failed saves, yet this one must write: a failed save may not
  // leave the settings marked as saved.
  EXPECT_THAT(told_after_saves(1), testing::IsEmpty());
  const auto written = config::settings_from_json(player.folder.read("data/config.json"), {});
  ASSERT_TRUE(written);
  EXPECT_FLOAT_EQ(written->master.volume, 0.1f);
}

}  // namespace
}  // namespace zov::player
