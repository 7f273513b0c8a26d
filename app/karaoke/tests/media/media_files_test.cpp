#include "media/media_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "media/video_player.h"
#include "zov_base/folder.h"
#include "zov_base/path.h"
#include "zov_base/unicode.h"
#include "zov_base/utf8.h"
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

// A music folder that links an album elsewhere lists it in the window as the intermission plays it, and a
// link back up ends; the video walk keeps to the folders themselves.
TEST(MediaFiles, MusicWalksFollowFolderLinksAndVideoWalksPassThemOver) {
  const test::TempFolder shelf;
  shelf.write("music/own.mp3", "x");
  shelf.write("music/own.mp4", "x");
  shelf.write("elsewhere/linked.mp3", "x");
  shelf.write("elsewhere/linked.mp4", "x");
  std::error_code refused;
  std::filesystem::create_directory_symlink(shelf / "elsewhere", shelf / "music/album", refused);
  std::filesystem::create_directory_symlink(shelf / "music", shelf / "elsewhere/back", refused);
  if (refused) GTEST_SKIP() << "no folder link could be made: " << refused.message();

  const std::vector<std::string> music = {shelf / "music/album/linked.mp3", shelf / "music/own.mp3"};
  const auto tracks = walk_music_folders({shelf / "music"});
  std::vector<std::string> listed;
  for (const auto& track : tracks) listed.push_back(track.path);
  EXPECT_EQ(listed, music);
  ASSERT_EQ(tracks.size(), 2u);
  EXPECT_EQ(tracks[0].key, "linked album");
  EXPECT_EQ(music_folder_scan({shelf / "music"}), music);

  // The album listed beside the folder that links it is one album: each of its songs shows once, from the
  // folder the list names, in either order.
  const std::vector<std::string> once = {shelf / "elsewhere/linked.mp3", shelf / "music/own.mp3"};
  for (const auto& folders : {std::vector<std::string>{shelf / "music", shelf / "elsewhere"},
                              std::vector<std::string>{shelf / "elsewhere", shelf / "music"}}) {
    listed.clear();
    for (const auto& track : walk_music_folders(folders)) listed.push_back(track.path);
    EXPECT_EQ(listed, once) << folders.front();
    EXPECT_EQ(music_folder_scan(folders), once) << folders.front();
  }

  const auto videos = walk_video_folders({shelf / "music"});
  ASSERT_EQ(videos.size(), 1u);
  EXPECT_EQ(videos[0].path, shelf / "music/own.mp4");
  // A folder listed beside the one that holds it is walked once too, for music and videos alike.
  shelf.write("music/live/stage.mp4", "x");
  shelf.write("music/live/stage.mp3", "x");
  const std::vector<std::string> nested = {shelf / "music/live", shelf / "music"};
  EXPECT_EQ(walk_video_folders(nested).size(), 2u);
  EXPECT_EQ(walk_music_folders(nested).size(), 3u);
  EXPECT_EQ(music_folder_scan(nested).size(), 3u);
}

// The walk lowers a folder's path once and orders folders before names; what it gives must be what each
// whole path's own lower case gives, whatever the names hold and however folders and files interleave.
TEST(MediaFiles, WalkKeysAndOrdersAsEachWholePathWould) {
  const test::TempFolder music;
  std::vector<std::string> names = {
      // Files beside a folder whose name they start with: '.' and '-' come before the separator, 'c' after;
      // and a capital that the walk gives before the folder but that goes after it.
      "b/sua.mp3",       "b/sub.mp3",   "b/Sub-.mp3",        "b/sub/deep.mp3",
      "b/subway.mp3",    "b/suc.mp3",   "b/Z.MP3",           "b c/y.mp3",
      "b-/z.mp3",        "b.mp3",       "b0/w.mp3",          "ไทย/เพลงรัก Love.mp3",
      "ไทย/ก.flac",      "ລາວ/ເພງ.ogg", "Ελληνικά/ΟΔΟΣ.mp3", "Ünï/İSTANBUL.wav",
      "Ünï/ẞTRASSE.m4a", "notes.txt"};
#ifndef _WIN32
  // Folders and files told apart by case alone, and names that are not UTF-8.
  for (const char* more : {"B/Loud.mp3", "Album/B.mp3", "Album/a.mp3", "Album/A.mp3", "album/a.mp3",
                           "album/C.aac", "bad\xff/x\xe0\xb8.mp3", "bad\xff/Y\xe0\x80\x80.mp3"})
    names.push_back(more);
#endif
  for (const auto& name : names) music.write(name, "x");

  std::vector<std::string> walked = walk_files(music.path());
  std::erase_if(walked, [](const std::string& path) { return !is_music_file(path); });
  const auto lowered = [](std::string_view text) { return to_lower(utf8::lossy(text)); };
  std::ranges::stable_sort(walked, {}, lowered);

  const auto tracks = walk_music_folders({music.path()});
  ASSERT_EQ(tracks.size(), walked.size());
  for (std::size_t i = 0; i < walked.size(); ++i) {
    const std::string name = utf8::lossy(media_stem(walked[i]));
    EXPECT_EQ(tracks[i].path, walked[i]) << i;
    EXPECT_EQ(tracks[i].name, name) << walked[i];
    EXPECT_EQ(tracks[i].key, lowered(name + " " + std::string(path::file_name(path::parent(walked[i])))))
        << walked[i];
  }
  EXPECT_EQ(music_folder_scan({music.path()}), walked);
}

}  // namespace
}  // namespace zov::player
