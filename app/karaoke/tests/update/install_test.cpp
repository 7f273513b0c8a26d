/*
 * Checks the scripts that put a staged patch into the program folder and start the player again.
 * The batch script is examined as text, for its quoting and the order of its steps. The shell
 * script is really run by /bin/sh on a temporary folder, once where the patch can be copied and
 * once where it cannot, and the files left behind are compared.
 */
#include "update/install.h"

#include <gmock/gmock.h>

#include <thread>

#include "zov_base/file.h"
#include "zov_base/folder.h"
#include "zov_platform/process.h"
#include "zov_platform/system_info.h"
#include "zov_test/results.h"
#include "zov_test/temp_folder.h"

namespace zov::update {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(Quoting, KeepsEveryNameOneWordForItsReader) {
  // Inside single quotes the shell expands neither $ nor backticks. A quote cannot be escaped
  // there, so the word is closed, \' is added and the word is opened again.
  EXPECT_EQ(shell_quoted("it's $HOME `x`"), R"('it'\''s $HOME `x`')");
  // A batch file reads % as the start of a variable, so it is doubled; & stays as it is and relies
  // on the double quotes that the script puts around its paths.
  EXPECT_EQ(batch_escaped("C:\\100%\\a&b"), "C:\\100%%\\a&b");
  // PowerShell accepts the curly quote U+2019 as a single quote too, so it would end the string
  // unless doubled like the straight one.
  EXPECT_EQ(powershell_quoted("C:\\it's\u2019x"), "'C:\\it''s\u2019\u2019x'");
}

TEST(BatchScript, CopiesThePatchLevelLastAndDeletesOnlyAfterACopy) {
  const auto text = batch_patch_script({.stage = "C:/Users/a&b/Temp/ZOV_KARAOKE_update/stage_2",
                                        .program = "C:/Program Files/100%",
                                        .executable = "C:/Program Files/100%/zov_karaoke.exe",
                                        .level = "C:/t/stage_2.patch.level",
                                        .deletes_list = "C:/t/stage_2.deletes",
                                        .deletes = {"old/a.txt"}});
  EXPECT_THAT(text, HasSubstr("\r\nset \"DST=C:\\Program Files\\100%%\"\r\n"));
  EXPECT_THAT(
      text,
      HasSubstr(
          "\r\n\"%SystemRoot%\\System32\\xcopy.exe\" \"%SRC%\\*\" \"%DST%\\\" /E /Y /I /Q >nul 2>nul\r\n"));
  // The label divides the script: what follows it is for a finished copy. A patch level written
  // earlier would claim a patch that is not fully there, and an early delete would take files from
  // a program that stays old.
  const auto copied = text.find(":copied");
  ASSERT_NE(copied, text.npos);
  EXPECT_LT(copied, text.find("copy /Y \"%LEVEL%\" \"%DST%\\patch.level\""));
  EXPECT_LT(copied, text.find("del /F /Q \"%DST%\\old\\a.txt\""));
  // Giving up starts the player and leaves the stage.
  const auto given_up = text.substr(0, copied);
  // `(goto)` with no label ends the batch context, which lets the rest of the same line delete the
  // script file without cmd trying to read on from it.
  EXPECT_THAT(given_up,
              HasSubstr("\"%SystemRoot%\\explorer.exe\" \"%EXE%\"\r\n(goto) 2>nul & del \"%~f0\"\r\n"));
  EXPECT_THAT(given_up, Not(HasSubstr("rd /S")));
  EXPECT_TRUE(text.ends_with("\r\n"));
  // Two line feeds in a row would mean a line that lost its carriage return.
  EXPECT_THAT(text, Not(HasSubstr("\n\n")));
}

// The program folder has a quote and a space in its name, so a path left unquoted in the script
// makes these tests fail. `folder` must stay declared before `script`, whose initial values are
// built from it.
struct ShellScript : testing::Test {
  test::TempFolder folder;
  PatchScript script{.stage = folder / "update/stage_2",
                     .program = folder / "it's here",
                     .executable = folder / "it's here/player.sh",
                     .level = folder / "update/stage_2.patch.level",
                     .deletes_list = folder / "update/stage_2.deletes",
                     .files = {"a.txt", "soundfonts/new/x.sf3"},
                     .deletes = {"gone.txt"},
                     .process = platform::process_id() + 10'000'000,  // a process that is not there
                     .waits = 5,
                     .attempts = 2,
                     .pause = 0};

  void SetUp() override {
    folder.write("it's here/a.txt", "old");
    folder.write("it's here/gone.txt", "old");
    folder.write("it's here/player.sh", "#!/bin/sh\necho started > \"$(dirname \"$0\")/started\"\n");
    test::must(platform::make_executable(script.executable));
    folder.write("update/stage_2/a.txt", "new");
    folder.write("update/stage_2/soundfonts/new/x.sf3", "bank");
    folder.write("update/stage_2.patch.level", "7.0.0-p2");
    folder.write("update/stage_2.deletes", "gone.txt");
  }

  // Runs the script as the closing player would, and waits for the player it starts.
  void run() {
    const auto script_file = folder.write("update/apply_patch.sh", shell_patch_script(script));
    const auto done = test::must(platform::run_to_end({"/bin/sh", {script_file}}));
    // The player may still be starting when the script has ended, so this waits up to 200 x 10 ms
    // = 2 seconds for its mark.
    for (int i = 0; i < 200 && !exists(folder / "it's here/started"); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(folder.read("it's here/started"), "started\n");
    // The script removes itself, and no .zovnew file may remain, whether the patch went in or not:
    // both tests pass through here.
    EXPECT_FALSE(exists(script_file));
    for (const auto& file : walk_files(folder.path())) EXPECT_FALSE(file.ends_with(".zovnew")) << file;
    (void)done;
  }
};

TEST_F(ShellScript, PutsThePatchInPlaceAndStartsThePlayerAgain) {
  run();
  EXPECT_EQ(folder.read("it's here/a.txt"), "new");
  EXPECT_EQ(folder.read("it's here/soundfonts/new/x.sf3"), "bank");
  EXPECT_EQ(folder.read("it's here/patch.level"), "7.0.0-p2");
  EXPECT_FALSE(exists(folder / "it's here/gone.txt"));
  EXPECT_FALSE(exists(script.stage));
  EXPECT_FALSE(exists(script.level));
}

TEST_F(ShellScript, ChangesNothingWhenAFileCannotBeCopied) {
  // A plain file named soundfonts makes it impossible to create soundfonts/new. a.txt could still
  // be copied, so finding it old shows that the patch goes in whole or not at all.
  folder.write("it's here/soundfonts", "a file where the folder should be");
  run();
  EXPECT_EQ(folder.read("it's here/a.txt"), "old");
  EXPECT_EQ(folder.read("it's here/gone.txt"), "old");
  EXPECT_FALSE(exists(folder / "it's here/patch.level"));
  EXPECT_TRUE(exists(script.stage));
}

}  // namespace
}  // namespace zov::update
