#include "media/media_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "zov_base/path.h"
#include "zov_test/temp_folder.h"

namespace zov::player {
namespace {

TEST(MediaFiles, KnowsMusicByItsExtension) {
  const std::pair<std::string_view, bool> cases[] = {
      {"a/Song.MP3", true}, {"b.Flac", true},    {"c.m4A", true}, {"d.ogg", true},   {"e.wav", true},
      {"f.aac", true},      {".mp3", false},     {"mp3", false},  {"g.mp3 ", false}, {"h.mp4", false},
      {"..", false},        {"i.tar.wav", true}, {"j.", false},
  };
  for (const auto& [path, music] : cases) EXPECT_EQ(is_music_file(path), music) << path;
}

TEST(MediaFiles, NamesAFileByItsStem) {
  const std::pair<std::string_view, std::string_view> cases[] = {{"x/ลาวดวงเดือน.mp3", "ลาวดวงเดือน"},
                                                                 {"a.b.flac", "a.b"},
                                                                 {".hidden", ".hidden"},
                                                                 {"plain", "plain"},
                                                                 {"..", ".."}};
  for (const auto& [path, stem] : cases) EXPECT_EQ(media_stem(path), stem) << path;
}

TEST(MediaFiles, KeysFolderTracksByNameAndAlbum) {
  EXPECT_EQ(folder_entry("/m/Best Of/Love Song.mp3").key, "love song best of");
  EXPECT_EQ(plain_entry("/m/Best Of/Love Song.mp3").key, "love song");
}

TEST(MediaFiles, WalksEachFileOnceInLowerCaseOrder) {
  const test::TempFolder music;
  music.write("B.mp3", "x");
  music.write("a.mp3", "x");
  music.write("sub/c.flac", "x");
  music.write("sub/notes.txt", "x");
  const auto single = music.write("other/z.wav", "x");
  // Windows lets only some users make links, and Wine none.
  std::error_code refused;
  std::filesystem::create_directory_symlink(music / "sub", music / "sub/loop", refused);
  if (refused) GTEST_SKIP() << "no folder link could be made: " << refused.message();

  const auto found = music_folder_scan({music.path(), music.path(), single});
  EXPECT_EQ(found, (std::vector<std::string>{music / "a.mp3", music / "B.mp3", music / "other/z.wav",
                                             music / "sub/c.flac"}));

  const auto tracks = walk_music_folders({music / "sub", single});
  ASSERT_EQ(tracks.size(), 1u);  // a single file is no folder to walk
  EXPECT_EQ(tracks[0].key, "c sub");
}

}  // namespace
}  // namespace zov::player
