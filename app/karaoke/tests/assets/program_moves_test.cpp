#include "assets/program_moves.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "app/host.h"
#include "app/life_cycle.h"
#include "config/changed_settings.h"
#include "config/settings.h"
#include "config/settings_file.h"
#include "flow/now_playing.h"
#include "library/library.h"
#include "session/session.h"
#include "support/test_app.h"
#include "synth/rack.h"
#include "zov_base/folder.h"
#include "zov_base/path.h"
#include "zov_base/text.h"
#include "zov_json/reader.h"
#include "zov_test/results.h"
#include "zov_test/temp_folder.h"

namespace zov::player {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

struct ProgramMoves : testing::Test {
  ProgramMoves() { test::must(create_folders(home / "data")); }

  test::TempFolder home;
  Folders folders{.data = home / "data", .program = home / "now"};
};

TEST_F(ProgramMoves, APathFollowsWhenItsFileIsGoneAndTheProgramsFolderHasIt) {
  home.write("now/soundfonts/bank.sf2", "x");
  home.write("now/background/own.jpg", "x");
  home.write("copy/background/own.jpg", "x");
  const ProgramMove move{.now = home / "now", .before = {home / "copy", home / "old", home / "now"}};
  const struct {
    std::string stored;
    std::optional<std::string> here;
  } cases[] = {
      {home / "old/soundfonts/bank.sf2", home / "now/soundfonts/bank.sf2"},
      {home / "copy/soundfonts/bank.sf2", home / "now/soundfonts/bank.sf2"},
      {home / "old/background", home / "now/background"},
      // A second copy of the program, still installed, keeps what points into it.
      {home / "copy/background/own.jpg", std::nullopt},
      {home / "old/soundfonts/other.sf2", std::nullopt},
      {home / "usb/soundfonts/bank.sf2", std::nullopt},
      {home / "now/soundfonts/gone.sf2", std::nullopt},
      {home / "old", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [stored, here] : cases) EXPECT_EQ(move.here(stored), here) << stored;

  // Windows takes a folder in any letter case, the drive's too, for the same folder; Linux does not.
  const ProgramMove spelt{.now = ascii_lower(home / "now"), .before = {ascii_upper(home / "old")}};
  const bool any_case = path::system_rule() == path::Rule::windows;
  EXPECT_EQ(spelt.here(home / "old/soundfonts/bank.sf2"),
            any_case ? std::optional(path::join(spelt.now, "soundfonts", "bank.sf2")) : std::nullopt);
}

TEST_F(ProgramMoves, EachFolderThatTheProgramRanFromIsRememberedNewestFirst) {
  const config::Settings settings;
  const auto first = find_program_move(folders, settings);
  EXPECT_THAT(first.before, IsEmpty());
  remember_program_folder(folders, first);

  folders.program = home / "second";
  const auto second = find_program_move(folders, settings);
  EXPECT_THAT(second.before, ElementsAre(home / "now"));
  remember_program_folder(folders, second);

  folders.program = home / "now";
  EXPECT_THAT(find_program_move(folders, settings).before, ElementsAre(home / "second", home / "now"));
}

// Settings of a version that did not remember its folder name our default bank where that folder held it.
TEST_F(ProgramMoves, OurOwnBankAtItsPlaceTellsWhereTheProgramWas) {
  home.write("copy/soundfonts/ZOVdefault.zovsf", "x");
  config::Settings settings;
  settings.sounds.soundfonts = {home / "old/soundfonts/MuseScore_General.sf3",
                                home / "usb/soundfonts/Piano.sf2",          // the host's own
                                home / "copy/soundfonts/ZOVdefault.zovsf",  // still there
                                home / "mine/banks/ZOVdefault.zovsf"};      // not at its place
  settings.lite.fonts = {home / "lite/soundfonts/ZOVdefault-slim.zovsf"};
  const auto move = find_program_move(folders, settings);
  EXPECT_THAT(move.before, ElementsAre(home / "old", home / "lite"));

  // Once the folders are remembered, such a bank is the host's copy in a folder of their own.
  remember_program_folder(folders, move);
  settings.sounds.soundfonts = {home / "usb/soundfonts/MuseScore_General.sf3"};
  settings.lite.fonts.clear();
  EXPECT_THAT(find_program_move(folders, settings).before,
              ElementsAre(home / "now", home / "old", home / "lite"));
}

// The values of every string in a JSON text, at any depth.
void collect_texts(json::Reader& in, std::vector<std::string>& texts) {
  std::string text;
  switch (in.peek().value_or(' ')) {
    case '"':
      if (in.string(text)) texts.push_back(text);
      return;
    case '[':
      if (!in.begin_array("an array")) return;
      for (json::Reader::Items items; in.next_element(items);) collect_texts(in, texts);
      return;
    case '{':
      if (!in.begin_object("an object")) return;
      for (json::Reader::Items items; in.next_key(items, text);) {
        if (in.colon()) collect_texts(in, texts);
      }
      return;
    default: in.skip();
  }
}

// The settings file of the tests holds every key off its default (`SettingsJson.KeepsEveryKeyAsItWasRead`
// fails on a key that it lacks). Each of its texts is a path that follows the program, or one of the texts
// below, which name no file: a key that comes to hold a path fails here until it is followed too.
TEST(StoredPaths, EveryPathOfTheSettingsFollowsTheProgram) {
  auto settings = test::must(config::settings_from_json(config::changed_settings, {}));
  settings.stage.background.source = {.kind = config::BgSource::Kind::image, .path = "background.jpg"};
  for_each_stored_path(settings, [](std::string& path) { path = "followed"; });

  const auto written = config::to_json(settings);
  json::Reader in(written);
  std::vector<std::string> texts;
  collect_texts(in, texts);
  ASSERT_FALSE(in.failed()) << in.error().message;
  std::erase(texts, "followed");

  const std::vector<std::string> not_paths = {
      "Tape",   "device",       "midi_out", "midi_in",   "midi_ins", "PlayPause", "Scroll", "\"ยินดีต้อนรับ\"\n",
      "a",      "Strip",        "Stretch",  "Lao",       "A1",       "Tape",      "Tape",   "Tape",
      "A1",     "งานแต่ง",       "A1",       "a1",        "สวัสดี",     "ວົງ",        "Am",     "A1",
      "a1",     "สวัสดี",         "ວົງ",       "Dark",      "a",        "parade",    "b",      "ChineseNewYear",
      "Device", "click_device", "USB",      "update_url"};
  EXPECT_THAT(texts, testing::UnorderedElementsAreArray(not_paths));
}

// Installed again in another folder, the data kept: the settings name the files of the new folder, the bank
// plays, the old test songs' folder is gone from the catalogue, and nothing is told of as missing.
TEST(ProgramMoved, TheSecondStartFindsEverythingInTheNewFolder) {
  TestApp player({.settings = [](auto& settings) { settings.library.test_songs_added = false; }});
  const auto old_folder = player.folder / "program";
  const auto picture = player.folder.write("program/background/own.jpg", "x");
  player->settings.stage.background.source = {.kind = config::BgSource::Kind::image, .path = picture};
  player->settings.lite.fonts = {old_folder + "/soundfonts/default.sf2"};
  save(player);
  // The show is left in mid-song, to be offered again.
  player.start({.song = "ZOVTEST5"});
  ASSERT_TRUE(player->playing.current);
  player.advance(4);

  std::filesystem::rename(old_folder, player.folder / "moved");
  player.host.folders.program = player.host.folders.working = player.folder / "moved";
  player.start();
  player.wait_for([&] { return !player->library.is_busy() && !is_rack_loading(player->synth); });
  EXPECT_THAT(player.take_toasts(), Not(testing::Contains(testing::StartsWith("! "))));
  save(player);

  // As the file holds them, read back: its text escapes the separators of Windows.
  auto stored = test::must(config::settings_from_json(player.folder.read("data/config.json"), {}));
  std::vector<std::string> into_old_folder;
  for_each_stored_path(stored, [&](std::string& path) {
    if (path::relative_to(path, old_folder)) into_old_folder.push_back(path);
  });
  EXPECT_THAT(into_old_folder, IsEmpty());
  EXPECT_THAT(stored.sounds.soundfonts, ElementsAre(player.folder / "moved/soundfonts/default.sf2"));
  EXPECT_THAT(stored.lite.fonts, ElementsAre(player.folder / "moved/soundfonts/default.sf2"));
  EXPECT_EQ(stored.stage.background.source.path, player.folder / "moved/background/own.jpg");
  ASSERT_EQ(player->synth.rack.entries.size(), 1u);
  EXPECT_NE(player->synth.rack.entries[0].font, nullptr);
  ASSERT_TRUE(player->session.offer && player->session.offer->song);
  EXPECT_EQ(songdb::main_path(player->session.offer->song->location),
            player.folder / "moved/songs/ZOV Test/ZOVTEST5 Jazz Test.zov");
  const auto& sources = player->library.db().sources();
  ASSERT_EQ(sources.size(), 1u);
  EXPECT_EQ(sources[0].path, player.folder / "moved/songs/ZOV Test");
}

}  // namespace
}  // namespace zov::player
