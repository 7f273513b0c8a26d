#include "zov_ncnparser/ncn_index.h"

#include <gmock/gmock.h>

#include "zov_base/file.h"
#include "zov_fixtures/songs.h"
#include "zov_test/results.h"
#include "zov_test/temp_folder.h"

namespace zov::ncn {
namespace {

using test::error_of;
using test::must;
using testing::ElementsAre;
using testing::Pair;
using testing::StartsWith;

TEST(NcnIndex, WalksInPathOrder) {
  const test::TempFolder folder;
  for (const auto* name : {"b.mid", "a b.mid", "a/x.mid", "A.mid"}) folder.write(name, "");
  std::vector<std::string> visited;
  walk_dir(folder.path(), [&](const std::string& file) { visited.push_back(file); });
  EXPECT_THAT(visited,
              ElementsAre(folder / "A.mid", folder / "a/x.mid", folder / "a b.mid", folder / "b.mid"));
}

TEST(NcnIndex, GroupsFilesByNameAndKeepsTheFirstOfAKind) {
  NcnIndex index;
  for (const auto* file : {"Cursor/abc.cur", "Lyrics/Abc.LYR", "Song/ABC.kar", "Song/ABC.mid", "x.y.rmi",
                           "Song/.mid", "notes.txt", "mid", "\xFF.mid"}) {
    index.add_file(file);
  }
  EXPECT_THAT(index.entries(),
              ElementsAre(Pair("ABC", NcnEntry{"abc", "Song/ABC.kar", "Lyrics/Abc.LYR", "Cursor/abc.cur"}),
                          Pair("X.Y", NcnEntry{"x.y", "x.y.rmi"})));
}

// Collecting a folder lists its subfolders side by side and merges each one's files, sorted by song, in one
// pass; what it finds must be what adding each file of the walk in turn finds, down to which spelling and
// which duplicate come first. Here a folder's names sort otherwise than their songs ("a.b" before "a", "X"
// before "x"), files follow a subfolder in its folder, and a second folder is added to what the first one
// found.
TEST(NcnIndex, CollectsAFolderAsAddingEachFileOfItsWalkDoes) {
  const test::TempFolder folder;
  for (const auto* name : {"Song/b.mid",
                           "Song/A.MID",
                           "Song/c.kar",
                           "Song/c.mid",
                           "Song/a.b.mid",
                           "Song/x.mid",
                           "Song/X.kar",
                           "Lyrics/a.lyr",
                           "Lyrics/B.lyr",
                           "Lyrics/c.lyr",
                           "Lyrics/old/c.lyr",
                           "Lyrics/old/d.lyr",
                           "Lyrics/a.b.lyr",
                           "Cursor/a.cur",
                           "Cursor/b.cur",
                           "Cursor/C.cur",
                           "Cursor/d.cur",
                           "Cursor/more/e.cur",
                           "Cursor/more/deeper/a.cur",
                           "Cursor/n.cur",
                           "Cursor/more/N.cur",
                           "e.mid",
                           "zz.lyr",
                           "notes.txt"}) {
    folder.write(name, "");
  }
  NcnIndex walked;
  walk_dir(folder.path(), [&](const std::string& file) { walked.add_file(file); });
  EXPECT_EQ(must(collect_ncn_songs(folder.path())).entries(), walked.entries());
  EXPECT_EQ(walked.entries().size(), 9u);

  NcnIndex both;
  NcnIndex both_walked;
  for (const auto& part : {folder / "Lyrics/old", folder.path()}) {
    both.add_folder(part);
    walk_dir(part, [&](const std::string& file) { both_walked.add_file(file); });
  }
  EXPECT_EQ(both.entries(), both_walked.entries());
  EXPECT_EQ(both.find("x")->name, "X");
  EXPECT_EQ(both.find("c")->lyrics, folder / "Lyrics/old/c.lyr");
}

TEST(NcnIndex, LoadsASongOrSaysWhatIsMissing) {
  const test::TempFolder folder;
  EXPECT_EQ(error_of(collect_ncn_songs(folder.path())), folder.path() + ": no Song/Lyrics/Cursor folders");
  EXPECT_EQ(collect_ncn_songs(folder / "absent").error().kind, NcnError::Kind::io);

  const auto entry = fixtures::write_ncn_song(folder.path(), {.id = "Th1", .title = "รัก", .lines = {"ลา"}});
  folder.write("Song/half.mid", "");
  const auto index = must(collect_ncn_songs(folder.path()));
  const auto song = must(load_ncn_song(index, "tH1"));
  EXPECT_EQ(song.id, "Th1");
  EXPECT_EQ(song.title, "รัก");
  EXPECT_THAT(song.lines, ElementsAre(testing::FieldsAre("ลา", testing::SizeIs(2), 1920, 3840)));

  EXPECT_EQ(error_of(load_ncn_song(index, "other")), "song other not found");
  EXPECT_EQ(error_of(load_ncn_song(index, "HALF")), "song HALF has no lyrics file");
  must(remove_file(*entry.cursor));
  EXPECT_THAT(error_of(load_ncn_song(entry)), StartsWith(*entry.cursor + ": "));
}

}  // namespace
}  // namespace zov::ncn
