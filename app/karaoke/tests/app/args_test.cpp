/*
 * Checks how the command line is read, what the usage and device list look like, and which files
 * are taken over from an older data folder. The command-line tests hand `parse` the words without
 * the program's own name, then compare the values or the exact error text. The folder tests work
 * on real temporary folders and judge by what is on the disk afterwards.
 */
#include "app/args.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "app/device_list.h"
#include "app/system_host.h"
#include "support/test_sound_card.h"
#include "zov_base/file.h"
#include "zov_base/text.h"
#include "zov_test/results.h"
#include "zov_test/temp_folder.h"

namespace zov::player {
namespace {

Result<Args> parse(const std::vector<std::string>& words) {
  return parse_args(words, "zov_karaoke");
}

TEST(CommandLine, LaterValuesReplaceEarlierOnesButSoundFilesAddUp) {
  // An option that needs a value takes the next word even if that looks like an option. So "-d"
  // becomes the config, no device is set, and "two" is left to replace "one" as the song.
  const Args args = test::must(
      parse({"one", "-L", "a", "--library", "b", "-s", "x.sf2", "--soundfont", "y.sf2", "-c", "-d", "two"}));

  EXPECT_EQ(args.library, "b");
  EXPECT_THAT(args.soundfonts, testing::ElementsAre("x.sf2", "y.sf2"));
  EXPECT_EQ(args.config, "-d");
  EXPECT_EQ(args.device, std::nullopt);
  EXPECT_EQ(args.song, "two");
}

TEST(CommandLine, TheFirstRequestOrMistakeDecides) {
  // Reading ends at the first word that settles the outcome: the unknown -x after --help is not
  // reported, and the -h after -l does not change the request.
  EXPECT_EQ(test::must(parse({"--help", "-x"})).request, Args::Request::help);
  EXPECT_EQ(test::must(parse({"song", "-l", "-h"})).request, Args::Request::list_devices);
  EXPECT_EQ(test::error_of(parse({"-s"})), "--soundfont needs a value");
  // Short options cannot be joined as in "-lh", a value cannot follow "=", and "-" and "--" have
  // no meaning of their own. The --help that follows does not save the line, since the mistake
  // comes first.
  for (const std::string word : {"-x", "--config=a.json", "-lh", "-", "--"}) {
    EXPECT_EQ(test::error_of(parse({word, "--help"})),
              fmt::format("unknown option {}\n\n{}", word, usage("zov_karaoke")));
  }
}

TEST(CommandLine, TheUsageNamesTheProgramAsItIsRun) {
  const auto text = usage("zov_karaoke");
  const auto lines = split(text, '\n');
  EXPECT_EQ(lines.at(0), "zov_karaoke 7.0.0 - karaoke player for NCN and .zov songs");
  EXPECT_EQ(lines.at(3), "    zov_karaoke [OPTIONS] [SONG]");
}

TEST(CommandLine, TheDeviceListMarksTheDefault) {
  TestSoundCard card;
  card.outputs = {"Speakers", "Mixer"};
  EXPECT_EQ(device_list(card), "Audio host: Test\n  * Speakers\n    Mixer\n");
}

TEST(OlderDataFolder, ItsFilesAreCopiedOnceAndItsSubfoldersNever) {
  const test::TempFolder home;
  home.write("old/config.json", "settings");
  home.write("old/reports/one", "report");
  adopt_older_data(home / "old", home / "new/data");
  home.write("old/songs.dat", "too late");
  // The new folder exists by now, so the file that has since appeared in the old one stays behind.
  adopt_older_data(home / "old", home / "new/data");

  EXPECT_EQ(home.read("new/data/config.json"), "settings");
  EXPECT_EQ(home.read("new/data/reports/one") + home.read("new/data/songs.dat"), "");
}

// An older folder that is a link to one is left alone, as are the links among its files.
TEST(OlderDataFolder, ALinkIsNotTakenOver) {
  const test::TempFolder home;
  home.write("elsewhere/config.json", "settings");
  home.write("own/config.json", "own settings");
  std::error_code code;
  std::filesystem::create_directory_symlink(home / "elsewhere", home / "old", code);
  std::filesystem::create_symlink(home / "elsewhere/config.json", home / "own/linked.json", code);
  // A system may refuse to make links, for instance for lack of rights, which says nothing about
  // the code under test.
  if (code) GTEST_SKIP() << "this system makes no links here: " << code.message();

  adopt_older_data(home / "old", home / "new/data");
  adopt_older_data(home / "own", home / "other/data");

  // A linked folder leaves not even an empty new folder, while a real folder is copied without the
  // link inside it.
  EXPECT_FALSE(exists(home / "new/data"));
  EXPECT_EQ(home.read("other/data/config.json"), "own settings");
  EXPECT_FALSE(exists(home / "other/data/linked.json"));
}

}  // namespace
}  // namespace zov::player
