/*
 * Follows a change of the light settings until it is in `data/lights.json`. `change` edits the
 * settings and marks them with the player's time; `advance` then lets the player's own frames
 * decide when to write. `saved_ip` reads the file back, so each test sees the disk and not the
 * memory.
 */
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/life_cycle.h"
#include "lights/lights_state.h"
#include "support/test_app.h"
#include "zov_base/file.h"
#include "zov_base/folder.h"
#include "zov_test/results.h"

namespace zov::lights {
namespace {

struct LightsFile : ::testing::Test {
  player::TestApp player;
  LightsState& lights = player->lights;
  std::string file = player.folder / "data/lights.json";

  void change(std::string ip) {
    // Loading comes first, so that the edit is made on the settings from the file and the save
    // keeps the rest of them.
    load_config(lights);
    lights.config.ip = std::move(ip);
    mark_changed(lights, player->now);
  }
  // A file that is absent and one that cannot be parsed both give "".
  std::string saved_ip() {
    const auto text = read_text_file(file);
    if (!text) return "";
    const auto config = config_from_json(*text);
    return config ? config->ip : "";
  }
};

TEST_F(LightsFile, IsWrittenShortlyAfterTheLastChange) {
  lights.window_open = true;
  change("10.0.0.7");
  player.advance(0.5);
  EXPECT_EQ(saved_ip(), "");
  player.advance(0.4);
  EXPECT_EQ(saved_ip(), "10.0.0.7");
}

TEST_F(LightsFile, IsWrittenWhenTheWindowClosesByAnyPathOrThePlayerSaves) {
  lights.window_open = true;
  change("10.0.0.8");
  player.advance(0.1);
  lights.window_open = false;  // as the menu or the bar would
  player.advance(0.02);
  EXPECT_EQ(saved_ip(), "10.0.0.8");

  lights.window_open = true;
  change("10.0.0.9");
  player::save(player);
  EXPECT_EQ(saved_ip(), "10.0.0.9");
}

TEST_F(LightsFile, ThatFailedStaysOwedAndIsTriedAgainEveryThreeSeconds) {
  lights.window_open = true;
  test::must(create_folders(file));  // a folder where the file should go
  change("10.0.0.10");
  // The first try falls within this second and fails. Two seconds later the next is not yet due,
  // though the way is clear; one more second brings it.
  player.advance(1);
  EXPECT_TRUE(lights.save_due);
  test::must(remove_folder(file));
  player.advance(2);
  EXPECT_EQ(saved_ip(), "");  // not tried again yet
  player.advance(1);
  EXPECT_EQ(saved_ip(), "10.0.0.10");
  EXPECT_FALSE(lights.save_due);
}

TEST_F(LightsFile, BringsTheRigBackAfterARestart) {
  lights.window_open = true;
  change("192.168.7.7");
  // Set after the change was marked, yet saved too, because the file is written later from the
  // settings as they then are.
  lights.config.universe = 3;
  player.advance(1);
  player.start();
  // Goes through `player->lights`, as the member `lights` was bound before the restart.
  load_config(player->lights);
  EXPECT_EQ(player->lights.config.ip, "192.168.7.7");
  EXPECT_EQ(player->lights.config.universe, 3);
}

}  // namespace
}  // namespace zov::lights
