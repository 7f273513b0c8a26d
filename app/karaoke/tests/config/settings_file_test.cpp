#include "config/settings_file.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "changed_settings.h"
#include "zov_base/file.h"
#include "zov_base/folder.h"
#include "zov_test/results.h"
#include "zov_test/temp_folder.h"

namespace zov::config {
namespace {

using test::must;
using testing::StartsWith;

class SettingsFile : public testing::Test {
 protected:
  // Not even an administrator can write a file where a folder is.
  void block(std::string_view name) { folder.write(std::string(name) + "/in the way", ""); }
  void unblock(std::string_view name) { must(remove_folder(folder / name)); }

  const Machine machine{.processors = 8};
  const Settings defaults = default_settings(machine);
  const Settings changed = must(settings_from_json(changed_settings, defaults));
  const test::TempFolder folder;
  const std::string path = folder / "config.json";
  ConfigFile file{path};
};

TEST_F(SettingsFile, IsCreatedWithItsFoldersAndSurvivesARestart) {
  const auto deep = folder / "new/data/config.json";
  ConfigFile first_run(deep);
  const auto fresh = first_run.load(machine);
  EXPECT_EQ(fresh.error, std::nullopt);
  must(first_run.save(fresh.settings));
  EXPECT_EQ(must(read_text_file(deep)), to_json(defaults));

  must(first_run.save(changed));
  EXPECT_EQ(ConfigFile(deep).load(machine).settings, changed);
}

TEST_F(SettingsFile, IsNotTouchedUntilASettingChanges) {
  const std::string by_hand = R"({ "volume": 0.5, "a note": 1 })";
  folder.write("config.json", by_hand);
  auto settings = file.load(machine).settings;
  must(file.save(settings));
  EXPECT_EQ(folder.read("config.json"), by_hand);

  settings.hide_bar = true;
  must(file.save(settings));
  EXPECT_EQ(folder.read("config.json"), to_json(settings));

  must(remove_file(path));
  must(file.save(settings));
  EXPECT_FALSE(exists(path));
}

TEST_F(SettingsFile, IsCopiedAsideWhenDamagedAndThenReplaced) {
  const std::pair<std::string, std::string> cases[] = {
      {R"({"volume":0.5,"volume":0.5})", "duplicate field `volume` at line 1 column 22"},
      {"", "EOF while parsing a value at line 1 column 0"},
      {"\xEF\xBB\xBF{}", "expected value at line 1 column 1"},
      {"{\"device\":\"\xA1\"}", "the file is not valid UTF-8"},
  };
  for (const auto& [damaged, reason] : cases) {
    const auto named = folder.write("show.cfg", damaged);
    ConfigFile show(named);

    const auto loaded = show.load(machine);
    EXPECT_EQ(loaded.error, named + ": " + reason);
    EXPECT_EQ(loaded.settings, defaults);
    EXPECT_EQ(folder.read("show.cfg"), damaged);

    must(show.save(loaded.settings));
    must(show.save(changed));
    EXPECT_EQ(folder.read("show.cfg"), to_json(changed));
    EXPECT_EQ(must(read_text_file(folder / "show.json.bak")), damaged);
  }
}

TEST_F(SettingsFile, IsNotOverwrittenWhileItsBackupIsOwed) {
  const std::string damaged = R"({"setlists": [{"name": "ten years of work")";
  folder.write("config.json", damaged);
  block("config.json.bak");
  EXPECT_TRUE(file.load(machine).error);

  EXPECT_THAT(test::error_of(file.save(defaults)), StartsWith(path + ": "));
  EXPECT_EQ(folder.read("config.json"), damaged);

  unblock("config.json.bak");
  must(file.save(defaults));
  EXPECT_EQ(folder.read("config.json.bak"), damaged);
  EXPECT_EQ(folder.read("config.json"), to_json(defaults));
}

TEST_F(SettingsFile, StaysWholeWhenASaveFailsAndIsTriedAgain) {
  must(file.save(changed));
  block("config.json.tmp");

  EXPECT_THAT(test::error_of(file.save(defaults)), StartsWith(path + ": "));
  EXPECT_EQ(folder.read("config.json"), to_json(changed));

  unblock("config.json.tmp");
  must(file.save(defaults));
  EXPECT_EQ(folder.read("config.json"), to_json(defaults));
}

TEST_F(SettingsFile, StaysWholeWhenTheDiskIsFull) {
  if (!exists("/dev/full")) GTEST_SKIP() << "no full device on this system";
  must(file.save(changed));
  std::filesystem::create_symlink("/dev/full", path + ".tmp");

  const auto full = file.save(defaults);
  ASSERT_FALSE(full);
  EXPECT_EQ(full.error().code, std::errc::no_space_on_device);
  EXPECT_THAT(full.error().message, StartsWith(path + ": "));
  EXPECT_EQ(folder.read("config.json"), to_json(changed));

  must(remove_file(path + ".tmp"));
  must(file.save(defaults));
  EXPECT_EQ(folder.read("config.json"), to_json(defaults));
}

TEST_F(SettingsFile, GivesWayToTheStorageCopyOnlyWhenItCannotBeUsed) {
  EXPECT_FALSE(from_storage({}, machine));
  EXPECT_FALSE(from_storage("{} {}", machine));
  const auto copy = from_storage(std::string(changed_settings), machine);

  EXPECT_EQ(ConfigFile().load(machine, copy).settings, changed);
  EXPECT_EQ(file.load(machine, copy).settings, changed);
  folder.write("config.json", "{");
  EXPECT_EQ(file.load(machine, copy).settings, changed);
  folder.write("config.json", "{}");
  EXPECT_EQ(file.load(machine, copy).settings, defaults);
}

TEST_F(SettingsFile, IsKeptByAResetAndNotSavedOverAfterIt) {
  must(file.save(changed));
  block("config.json.tmp");
  EXPECT_FALSE(file.reset(machine));
  EXPECT_FALSE(file.was_reset());
  unblock("config.json.tmp");

  must(file.reset(machine));
  must(file.save(Settings{.hide_bar = true}));

  EXPECT_EQ(folder.read("config.json"), to_json(defaults));
  EXPECT_EQ(folder.read("config.json.before-reset"), to_json(changed));
}

}  // namespace
}  // namespace zov::config
