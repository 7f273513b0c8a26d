/*
 * Builds small folder trees in a temporary folder and checks which bank, drum folder or shared
 * folder the finders pick from them. The fixture's `folders` names a program folder and a working
 * folder, both several levels deep, so that a search through their parents can be told from one
 * that stays put. Most orders of preference are checked by adding candidates from worst to best
 * and asking again after each one.
 */
#include "assets/discovery.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/host.h"
#include "zov_base/file.h"
#include "zov_base/text.h"
#include "zov_platform/system_info.h"
#include "zov_test/temp_folder.h"

namespace zov::player {
namespace {

// Windows finds a folder under any case of its name, and so under the first spelling that is asked for.
std::optional<std::string> as_compared(std::optional<std::string> path) {
  if (path && platform::this_system() == platform::System::windows) *path = ascii_lower(*path);
  return path;
}

struct Discovery : testing::Test {
  // Each path, once it exists, must be preferred to all before it.
  void expect_rising_preference(auto find, std::initializer_list<std::string> paths,
                                std::string_view file = "") {
    // Nothing is removed between rounds, so a candidate wins only by beating all those written
    // earlier, whatever order the disk lists them in.
    for (const auto& path : paths) {
      home.write(path + std::string(file), "x");
      EXPECT_EQ(as_compared(find(folders)), as_compared(home / path));
    }
  }

  test::TempFolder home;
  // `1` lies five levels above `bin`. The bank search stops short of it, while the searches for
  // drums and for the shared folder still reach it.
  Folders folders = {.program = home / "1/2/3/4/5/bin",
                     .working = home / "w/x/y/z",
                     .system_sound_fonts = {home / "system"}};
};

TEST_F(Discovery, PrefersAProBankThenOurDefaultBanksThenAny) {
  home.write("1/soundfonts/too far up.sf2", "x");
  home.write("w/x/y/z/soundfonts/notes.txt", "x");
  home.write("1/2/3/4/5/bin/ZOVdefault.zovsf", "not in a sound-font folder");
  EXPECT_EQ(find_default_bank(folders), std::nullopt);

  // Kind outranks place: `c.sf2` near the program beats `my default.sf2` in the working folder,
  // yet loses to `MuseScore_General.sf3` there.
  expect_rising_preference(find_default_bank, {
                                                  "w/x/y/z/soundfonts/b.SFZ",
                                                  "w/x/y/z/soundfonts/a.sf3",
                                                  "w/x/y/z/soundfonts/my default.sf2",
                                                  "1/2/assets/soundfonts/c.sf2",
                                                  "w/x/y/z/soundfonts/MuseScore_General.sf3",
                                                  "w/x/y/z/soundfonts/ZOVdefault.zovsf",
                                                  "w/x/y/z/soundfonts/ZOVdefault-slim.zovsf",
                                                  "1/2/3/4/5/bin/soundfonts/ZovPro 2.zovsf",
                                                  "w/x/y/z/zovpro.sf2",
                                              });
}

TEST_F(Discovery, PrefersTheFolderNearestToTheProgram) {
  expect_rising_preference(
      find_drum_wav_dir,
      {"w/zov samples", "1/zov_Drums", "1/2/3/4/5/bin/zov Drums", "1/2/3/4/5/bin/assets/zov Samples"},
      "/kick.wav");
}

TEST_F(Discovery, SharedFoldersComeBeforeTheSystemsAndTheWorkingOneFirst) {
  expect_rising_preference(find_shared_soundfont, {"system/gm.sf2", "shared/soundfonts/b.sf2",
                                                   "shared/soundfonts/a.sf2", "w/x/y/z/shared/z.sf2"});
  home.write("1/shared/NCN/Song/1.mid", "x");
  // The function gives a resolved path, so the expected one is resolved too.
  EXPECT_EQ(default_ncn_folder(folders), resolved_path(home / "1/shared/NCN"));
}

TEST_F(Discovery, PassesOverLinks) {
  bool linked = true;
  const auto link = [&](std::string_view target, std::string_view at) {
    std::error_code refused;
    std::filesystem::create_symlink(home / target, home / at, refused);
    // One refused link is enough to skip the test, as the checks below would then pass without
    // proving anything.
    linked = linked && !refused;
  };
  home.write("elsewhere/ZOVdefault.zovsf", "x");
  home.write("elsewhere/zov Drums/kick.wav", "x");
  home.write("elsewhere/NCN/Song/1.mid", "x");
  // These files only bring the folders into being that the links are then made in.
  home.write("1/2/3/4/5/bin/soundfonts/notes.txt", "x");
  home.write("1/2/3/4/5/bin/shared/notes.txt", "x");
  link("elsewhere/ZOVdefault.zovsf", "1/2/3/4/5/bin/soundfonts/ZOVdefault.zovsf");
  link("elsewhere/zov Drums", "1/2/3/4/5/bin/zov Drums");
  link("elsewhere/NCN", "1/2/3/4/5/bin/shared/NCN");
  if (!linked) GTEST_SKIP() << "this system makes no links here";

  // The targets are real and rightly named, so following any of the links would give a result
  // here.
  EXPECT_EQ(find_default_bank(folders), std::nullopt);
  EXPECT_EQ(find_drum_wav_dir(folders), std::nullopt);
  EXPECT_EQ(default_ncn_folder(folders), std::nullopt);
  EXPECT_FALSE(is_bank_file(home / "1/2/3/4/5/bin/soundfonts/ZOVdefault.zovsf"));
  // A real bank beside the link is found, which shows that the folder itself is searched.
  home.write("1/2/3/4/5/bin/soundfonts/ZOVdefault-slim.zovsf", "x");
  EXPECT_EQ(as_compared(find_default_bank(folders)),
            as_compared(home / "1/2/3/4/5/bin/soundfonts/ZOVdefault-slim.zovsf"));
}

}  // namespace
}  // namespace zov::player
