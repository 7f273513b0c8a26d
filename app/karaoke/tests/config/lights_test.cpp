/*
 * Checks how the lights file is read and saved: gaps are filled with defaults, and a damaged file
 * is set aside.
 */
#include "config/lights.h"

#include <gmock/gmock.h>

#include "zov_test/results.h"
#include "zov_test/temp_folder.h"

namespace zov::lights {
namespace {

Config loaded_from(const test::TempFolder& folder) {
  auto file = config_file(folder.path());
  Config lights;
  load_config(file, lights);
  return lights;
}

TEST(LightsFile, FillsWhatItLeavesOutWithDefaults) {
  // An empty `fixtures` list stays empty and does not bring back the default ones. In the array
  // form the first element is that list.
  const std::pair<const char*, Config> cases[] = {
      {R"({"bpm": 90, "effect": {"Chase": null}})", {.effect = Effect::chase, .bpm = 90}},
      {R"({"fixtures": []})", {.fixtures = {}}},
      {R"([[{}, ["bar", 600, "DimRgb4"]]])", {.fixtures = {{}, {"bar", 600, FixtureKind::dim_rgb4}}}},
  };
  const test::TempFolder folder;
  for (const auto& [text, expected] : cases) {
    folder.write("lights.json", text);
    EXPECT_EQ(loaded_from(folder), expected) << text;
  }
}

TEST(LightsFile, IsReadOnceAndKeptAsideWhenDamaged) {
  const test::TempFolder folder;
  // 70000 does not fit 16 bits, and the whole file is then dropped: `bpm` 90 is lost too.
  const std::string damaged = R"({"bpm": 90, "universe": 70000})";
  folder.write("lights.json", damaged);
  auto file = config_file(folder.path());
  Config lights;
  load_config(file, lights);
  EXPECT_EQ(lights, Config{});

  const Config edited{
      {{"ไฟหน้า", 20, FixtureKind::rgb7, false}}, "10.0.0.9", 3, 0.5f, {1, 2, 3}, Effect::swap, 99, 8};
  test::must(save_config(file, edited));
  // A second load through the same `file` changes nothing, so `lights` keeps its defaults though
  // the disk now holds `edited`.
  load_config(file, lights);

  EXPECT_EQ(lights, Config{});
  EXPECT_EQ(loaded_from(folder), edited);
  EXPECT_EQ(folder.read("lights.json.bak"), damaged);
}

}  // namespace
}  // namespace zov::lights
