/*
 * Checks where recordings are put and what they are called. file_path builds a name from a title,
 * a fixed time and an extension, and looks in the folder so that it gives a name not yet in use.
 * recordings_dir picks the folder from environment variables, which the tests pass in as a
 * function so that the real ones are not touched.
 */
#include "record/file_names.h"

#include <gmock/gmock.h>

#include <map>

#include "zov_base/file.h"
#include "zov_base/folder.h"
#include "zov_base/path.h"
#include "zov_base/utf8.h"
#include "zov_test/results.h"
#include "zov_test/temp_folder.h"

namespace zov::player {
namespace {

constexpr std::string_view when = "2024-05-01_21-30-05";

TEST(RecordingNames, MakeATitleSafeAndShort) {
  const test::TempFolder folder;
  const std::string sixty_thai = [] {
    std::string text;
    // The letter takes three bytes in UTF-8, so a limit counted in bytes would cut the title much
    // shorter, or in the middle of a letter.
    for (int i = 0; i < 60; ++i) text += "ก";
    return text;
  }();
  // Characters that a file name cannot hold, control characters among them, become underscores one
  // for one. Dots and spaces at the end are cut off, and a title with nothing left gets the same
  // name as no title.
  const std::pair<std::optional<std::string_view>, std::string> cases[] = {
      {"AC/DC: Live?", "AC_DC_ Live_ - ZOVELTA KARAOKE 2024-05-01_21-30-05.mp3"},
      {"a<b>c|d*e\"f\\g\x01h", "a_b_c_d_e_f_g_h - ZOVELTA KARAOKE 2024-05-01_21-30-05.mp3"},
      {". . .", "Recording - ZOVELTA KARAOKE 2024-05-01_21-30-05.mp3"},
      {"End. ", "End - ZOVELTA KARAOKE 2024-05-01_21-30-05.mp3"},
      {std::nullopt, "Recording - ZOVELTA KARAOKE 2024-05-01_21-30-05.mp3"},
      {"สวัสดี", "สวัสดี - ZOVELTA KARAOKE 2024-05-01_21-30-05.mp3"},
  };
  for (const auto& [title, name] : cases) {
    EXPECT_EQ(recorder::file_path(folder.path(), title, when, "mp3"), folder / name)
        << title.value_or("none");
  }
  const auto long_title = recorder::file_path(folder.path(), sixty_thai, when, "wav");
  // The limit of 50 is for the title's characters alone; the suffix is added in full.
  EXPECT_EQ(utf8::count(path::file_name(long_title)), 50 + std::string_view(" - ZOVELTA KARAOKE ").size() +
                                                          when.size() + std::string_view(".wav").size());
}

TEST(RecordingNames, NeverNameAFileThatIsThere) {
  const test::TempFolder folder;
  std::vector<std::string> names;
  for (int i = 0; i < 3; ++i) {
    const auto file = recorder::file_path(folder.path(), "Take", when, "flac");
    // file_path only picks a name and creates nothing, so the test writes the file to make the
    // next call find it taken. Numbering starts at 2.
    folder.write(std::string(path::file_name(file)), "taken");
    names.emplace_back(path::file_name(file));
  }
  EXPECT_THAT(names, testing::ElementsAre("Take - ZOVELTA KARAOKE 2024-05-01_21-30-05.flac",
                                          "Take - ZOVELTA KARAOKE 2024-05-01_21-30-05 (2).flac",
                                          "Take - ZOVELTA KARAOKE 2024-05-01_21-30-05 (3).flac"));
}

TEST(RecordingNames, FindTheMusicFolderOrFallBack) {
  const test::TempFolder folder;
  test::must(create_folders(folder / "with/Music"));
  test::must(create_folders(folder / "without"));
  const auto in = [](std::map<std::string_view, std::string> variables) {
    // The map is copied into the function, since the parameter is gone by the time the function is
    // called.
    return [variables](std::string_view name) -> std::optional<std::string> {
      const auto found = variables.find(name);
      if (found == variables.end()) return std::nullopt;
      return found->second;
    };
  };
  EXPECT_EQ(recordings_dir(in({{"USERPROFILE", folder / "with"}}), "/tmp"),
            folder / "with/Music/ZOV Recordings");
  // An empty USERPROFILE counts as unset, so HOME is used. That folder has no Music inside, so the
  // recordings go directly below it.
  EXPECT_EQ(recordings_dir(in({{"USERPROFILE", ""}, {"HOME", folder / "without"}}), "/tmp"),
            folder / "without/ZOV Recordings");
  EXPECT_EQ(recordings_dir(in({}), "/tmp"), path::join("/tmp", "ZOV Recordings"));
}

}  // namespace
}  // namespace zov::player
