/*
 * Drives ConfigFile on real files in a temporary folder and compares what load, save and reset
 * leave on disk. A ConfigFile carries state from call to call: the settings last read or written,
 * a backup still owed and whether a reset was done. A second ConfigFile on the same path therefore
 * stands for a restart. Failures are made by putting a folder or a full device where a file must
 * be written.
 */
#include "config/settings_file.h"

#include <fmt/format.h>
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

  // The fixed processor count keeps the defaults the same wherever the tests run. Declaration
  // order matters below: defaults needs machine, changed needs defaults, and file needs path,
  // which needs folder.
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
  // As Windows Notepad saves it, with a byte-order mark.
  const std::string by_hand = "\xEF\xBB\xBF{ \"volume\": 0.5, \"a note\": 1 }";
  folder.write("config.json", by_hand);
  auto [settings, error, copy_kept] = file.load(machine);
  EXPECT_EQ(error, std::nullopt);
  EXPECT_EQ(settings.master.volume, 0.5f);
  // Saving what was loaded writes nothing. A write would show, since to_json gives back neither
  // the byte-order mark nor the unknown key.
  must(file.save(settings));
  EXPECT_EQ(folder.read("config.json"), by_hand);

  settings.ui.hide_bar = true;
  must(file.save(settings));
  EXPECT_EQ(folder.read("config.json"), to_json(settings));

  must(remove_file(path));
  // The comparison is with the settings last saved, not with the disk, so the deleted file stays
  // away.
  must(file.save(settings));
  EXPECT_FALSE(exists(path));
}

TEST_F(SettingsFile, IsCopiedAsideWhenDamagedAndThenReplaced) {
  // Column 22 is the closing quote of the second key: brace 1, first key 2 to 9, colon 10, number
  // 11 to 13, comma 14, second key 15 to 22. An empty file is an error, while a missing one is
  // not.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"volume":0.5,"volume":0.5})", "duplicate field `volume` at line 1 column 22"},
      {"", "EOF while parsing a value at line 1 column 0"},
      {"{\"device\":\"\xA1\"}", "ไฟล์นี้ไม่ใช่ข้อความ UTF-8 ที่ถูกต้อง"},
  };
  for (const auto& [damaged, reason] : cases) {
    const auto named = folder.write("show.cfg", damaged);
    ConfigFile show(named);

    const auto loaded = show.load(machine);
    EXPECT_EQ(loaded.error, named + ": " + reason);
    EXPECT_EQ(loaded.settings, defaults);
    EXPECT_EQ(folder.read("show.cfg"), damaged);

    must(show.save(loaded.settings));
    // This second save must not set a file aside again, or the backup would hold the defaults
    // instead of the damaged text.
    must(show.save(changed));
    EXPECT_EQ(folder.read("show.cfg"), to_json(changed));
    EXPECT_EQ(must(read_text_file(folder / "show.json.bak")), damaged);
  }
}

// Each start on a file that cannot be read sets one copy aside, and none replaces an earlier one.
TEST_F(SettingsFile, KeepsTheLastFiveFilesThatCouldNotBeRead) {
  for (int start = 1; start <= 6; ++start) {
    folder.write("config.json", fmt::format(R"({{"volume": "loud", "start": {}}})", start));
    ConfigFile again(path);
    const auto loaded = again.load(machine);
    EXPECT_TRUE(loaded.error);
    EXPECT_TRUE(loaded.copy_kept);
    must(again.save(defaults));
  }
  EXPECT_EQ(folder.read("config.json"), to_json(defaults));
  // Place 1 is the newest and has no number in its name. It holds start 7 - 1 = 6, and place 5
  // holds start 2; start 1 has been dropped.
  for (int newest = 1; newest <= kept_asides; ++newest) {
    EXPECT_EQ(folder.read(aside_name("config.json.bak", newest)),
              fmt::format(R"({{"volume": "loud", "start": {}}})", 7 - newest));
  }
  EXPECT_FALSE(exists(folder / "config.json.bak6"));
}

TEST_F(SettingsFile, IsNotOverwrittenWhileItsBackupIsOwed) {
  const std::string damaged = R"({"setlists": [{"name": "ten years of work")";
  folder.write("config.json", damaged);
  for (int older = 1; older < kept_asides; ++older)
    folder.write(aside_name("config.json.bak", older), "older");
  block("config.json.bak5");  // the oldest, which will not go
  const auto loaded = file.load(machine);
  EXPECT_TRUE(loaded.error);
  EXPECT_FALSE(loaded.copy_kept);

  // The load could not make its copy, so save must make it first and refuses to write until it
  // can. Otherwise the damaged text would be replaced with no copy left.
  EXPECT_THAT(test::error_of(file.save(defaults)), StartsWith(path + ": "));
  EXPECT_EQ(folder.read("config.json"), damaged);
  EXPECT_EQ(folder.read("config.json.bak"), "older");

  unblock("config.json.bak5");
  must(file.save(defaults));
  EXPECT_EQ(folder.read("config.json.bak"), damaged);
  EXPECT_EQ(folder.read("config.json.bak5"), "older");
  EXPECT_EQ(folder.read("config.json"), to_json(defaults));
}

TEST_F(SettingsFile, KeepsNoCopyOfAFolderInItsPlace) {
  block("config.json");
  const auto loaded = file.load(machine);
  EXPECT_THAT(loaded.error.value_or(""), StartsWith(path + ": "));
  EXPECT_FALSE(loaded.copy_kept);
  EXPECT_EQ(loaded.settings, defaults);
  EXPECT_FALSE(file.save(changed));
  EXPECT_TRUE(is_folder(path));
  EXPECT_FALSE(exists(folder / "config.json.bak"));
}

TEST_F(SettingsFile, StaysWholeWhenASaveFailsAndIsTriedAgain) {
  must(file.save(changed));
  // A save writes config.json.tmp before it replaces config.json, so blocking that name makes it
  // fail while the old file is still whole.
  block("config.json.tmp");

  EXPECT_THAT(test::error_of(file.save(defaults)), StartsWith(path + ": "));
  EXPECT_EQ(folder.read("config.json"), to_json(changed));

  unblock("config.json.tmp");
  // A failed save must not be remembered as done, or this one would be taken for unchanged and
  // skipped.
  must(file.save(defaults));
  EXPECT_EQ(folder.read("config.json"), to_json(defaults));
}

TEST_F(SettingsFile, StaysWholeWhenTheDiskIsFull) {
  if (!exists("/dev/full")) GTEST_SKIP() << "no full device on this system";
  must(file.save(changed));
  // The link sends the temporary file to a device that opens normally but refuses data, so this
  // save fails later than one stopped by block.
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

  // The copy serves when there is no path, no file or a damaged file. A readable file wins, even
  // an empty object that yields nothing but defaults.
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
  // A reset that fails must not count as done, or later saves would be dropped with the old
  // settings still on disk.
  EXPECT_FALSE(file.reset(machine));
  EXPECT_FALSE(file.was_reset());
  unblock("config.json.tmp");

  must(file.reset(machine));
  // These settings differ from the defaults, so it is the reset, not the check for unchanged
  // settings, that keeps them off the disk. The save still reports success.
  must(file.save(Settings{.ui = {.hide_bar = true}}));

  EXPECT_EQ(folder.read("config.json"), to_json(defaults));
  EXPECT_EQ(folder.read("config.json.before-reset"), to_json(changed));

  must(ConfigFile(path).reset(machine));  // a second reset keeps what the first kept
  EXPECT_EQ(folder.read("config.json.before-reset"), to_json(defaults));
  EXPECT_EQ(folder.read("config.json.before-reset2"), to_json(changed));
}

}  // namespace
}  // namespace zov::config
