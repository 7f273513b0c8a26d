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
  set_master_fx(player->synth, 0, std::nullopt);
  set_send_fx(player->synth, {.reverb_room = 0.9f});
  set_kit_decay(player->synth, {100, 200});
  set_master_volume(player->synth, 0.5f);

  save(player);
  player.start();

  const SynthControl& synth = player->synth;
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
  test::must(player->settings_file.reset({}));
  const auto defaults = player.folder.read("data/config.json");

  save(player);

  EXPECT_EQ(player.folder.read("data/config.json"), defaults);
}

// A data folder that cannot take a file: full, read-only or gone, the player sees the same refusal.
void break_data_folder(const test::TempFolder& folder) {
  std::filesystem::rename(folder / "data", folder / "data.away");
  folder.write("data", "not a folder");
}

void mend_data_folder(const test::TempFolder& folder) {
  std::filesystem::remove(folder / "data");
  std::filesystem::rename(folder / "data.away", folder / "data");
}

TEST(Save, TellsOfASaveThatKeepsFailingOnceUntilItHasWorkedAgain) {
  using testing::SizeIs;
  TestApp player;
  player.take_toasts();
  const auto saves_with_change = [&](int times) {
    for (int i = 0; i < times; ++i) {
      set_master_volume(player->synth, 0.1f * static_cast<float>(i + 1));
      save(player);
    }
    return player.take_toasts();
  };

  break_data_folder(player.folder);
  EXPECT_THAT(saves_with_change(3), SizeIs(1));
  mend_data_folder(player.folder);
  EXPECT_THAT(saves_with_change(1), SizeIs(0));
  EXPECT_NE(player.folder.read("data/config.json").find("\"volume\""), std::string::npos);
  break_data_folder(player.folder);
  EXPECT_THAT(saves_with_change(2), SizeIs(1));
}

}  // namespace
}  // namespace zov::player
