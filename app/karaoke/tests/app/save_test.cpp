#include <gmock/gmock.h>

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
  EXPECT_EQ(synth.channels[3], synth::StripParams{.gain_db = -6});
  EXPECT_TRUE(synth.kit[0].mute);
  EXPECT_EQ(synth.groups[2].gain_db, 3);
  EXPECT_FALSE(synth.inserts[0]);
  EXPECT_EQ(synth.fx.reverb_room, 0.9f);
  EXPECT_EQ(synth.kit_decay[1], 200);
  EXPECT_EQ(synth.volume, 0.5f);
}

TEST(Save, WritesNothingOverAReset) {
  TestApp player;
  set_master_volume(player->synth, 0.1f);
  test::must(player->settings_file.reset({}));
  const auto defaults = player.folder.read("data/config.json");

  save(player);

  EXPECT_EQ(player.folder.read("data/config.json"), defaults);
}

}  // namespace
}  // namespace zov::player
