// A named pipe where a song's file or the catalogue should be is refused at once, and the error names it.
#include <gmock/gmock.h>

#include "zov_base/file.h"
#include "zov_fixtures/songs.h"
#include "zov_songdb/load.h"
#include "zov_songdb/song_db.h"
#include "zov_test/named_pipe.h"
#include "zov_test/results.h"
#include "zov_test/temp_folder.h"

namespace zov::songdb {
namespace {

using test::error_of;
using testing::HasSubstr;

TEST(NamedPipes, ASongWhoseFileIsAPipeIsRefusedByItsPath) {
  for (const auto file : {&ncn::NcnEntry::midi, &ncn::NcnEntry::lyrics, &ncn::NcnEntry::cursor}) {
    const test::TempFolder folder;
    const auto ncn = fixtures::write_ncn_song(folder.path());
    const std::string& piped = *(ncn.*file);
    SCOPED_TRACE(piped);
    test::must(remove_file(piped));
    const test::NamedPipe pipe(piped);
    const Song song{.id = "1001", .location = NcnLocation{*ncn.midi, *ncn.lyrics, *ncn.cursor}};
    // There, so that a restored queue or a set list keeps it, for the song's start to refuse as below.
    EXPECT_TRUE(song.files_exist());
    EXPECT_THAT(error_of(load(song)), HasSubstr(piped + ": not a regular file"));
  }
}

TEST(NamedPipes, ASongFileThatIsAPipeIsRefusedByItsPath) {
  for (const auto* name : {"1001.zov", "1001.zovG", "1001.zovM", "1001.zovS"}) {
    const test::TempFolder folder;
    const test::NamedPipe pipe(folder / name);
    SCOPED_TRACE(name);
    const Song song{.id = "1001", .location = ZovLocation{pipe.path()}};
    EXPECT_TRUE(song.files_exist());
    EXPECT_THAT(error_of(load(song)), HasSubstr(pipe.path() + ": not a regular file"));
  }
}

TEST(NamedPipes, ACatalogueThatIsAPipeIsRefusedByItsPath) {
  const test::TempFolder folder;
  const test::NamedPipe pipe(folder / "songs.dat");
  EXPECT_EQ(error_of(SongDb::open(pipe.path())), pipe.path() + ": not a regular file");
  EXPECT_EQ(error_of(read_sources_only(pipe.path())), pipe.path() + ": not a regular file");
}

}  // namespace
}  // namespace zov::songdb
