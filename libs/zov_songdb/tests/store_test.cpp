/*
 * Checks that a catalogue kept in an SQLite file survives saving, opening, upgrading and failing.
 * The tests write through SongDb, then inspect or change the file with connections of their own to
 * reach states that a save does not make. A save replaces the song list but leaves recorded plays
 * in place, and a failed or interrupted write has to leave the earlier list. Errors are told apart
 * by kind, so that a locked file is not taken for a damaged one.
 */
#include <gtest/gtest.h>

#include "catalogues.h"
#include "store/sqlite.h"
#include "zov_base/file.h"
#include "zov_base/folder.h"
#include "zov_base/path.h"
#include "zov_base/utf8.h"
#include "zov_fixtures/songs.h"
#include "zov_songdb/load.h"
#include "zov_songdb/scan.h"
#include "zov_test/results.h"
#include "zov_test/temp_folder.h"

namespace zov::songdb {
namespace {

using namespace std::chrono_literals;
using test::error_of;
using test::must;
using Kind = SongDbError::Kind;

class Store : public testing::Test {
 protected:
  // A wait of 0 ms makes a locked file fail at once instead of holding up the test.
  sqlite::Connection connect() const { return must(sqlite::Connection::open(file, 0ms)); }
  // The connection is a temporary that ends with the statement, so it leaves no lock for the next
  // open.
  void run(const char* sql) const { must(connect().run(sql)); }
  std::int64_t ask(const char* sql) const { return must(sqlite::query_integer(connect(), sql)); }
  Codes stored_codes() const { return codes(must(SongDb::open(file)).songs()); }

  test::TempFolder folder;
  // Tests may point this elsewhere, and the helpers above follow it.
  std::string file = folder / "songs.dat";
};

TEST_F(Store, ACatalogueComesBackAsItWasSaved) {
  file = folder / "ข้อมูล/new/songs.dat";
  EXPECT_TRUE(stored_codes().empty());
  // Opening a missing file gives an empty catalogue and creates nothing, not even the folder; the
  // save below makes it.
  EXPECT_FALSE(exists(path::parent(file)));

  auto db = catalogue_of({song_of("z", "'); DROP TABLE songs; --"),
                          {"ก1", "ก1", "สวัสดี", "", "", 1, NcnLocation{"/1/a.mid", "/1/a.lyr", "/1/a.cur"}},
                          song_of("a")});
  // Too large for 32 bits, so a narrowed value would show.
  db.record_play("Z", 5'000'000'000);
  must(db.save(file));
  // Plays of a uid without a song are stored too and have to come back.
  db.record_play("no song has this", 7);
  must(db.save_stats(file));

  const auto opened = must(SongDb::open(file));
  EXPECT_EQ(opened.sources(), db.sources());
  EXPECT_EQ(opened.songs(), db.songs());
  EXPECT_EQ(opened.stats(), db.stats());
  EXPECT_EQ(codes(opened, opened.search("l;ylfu")), Codes{"ก1"});
  EXPECT_EQ(ask("PRAGMA user_version"), 2);

  must(SongDb().save(file));
  EXPECT_TRUE(stored_codes().empty());
  // Saving an empty SongDb cleared the songs but left the stats in the file.
  EXPECT_EQ(must(SongDb::open(file)).stats(), db.stats());
}

// A host's songs lie in deep folders with long Thai names. The catalogue beside them is over 1040 bytes long,
// past where SQLite's own way to Windows' file calls stops.
TEST_F(Store, ASongAndTheCatalogueBelowAFolderOver400CharactersLong) {
  const std::vector<Source> sources{{folder / "คลังเพลง", SourceKind::zov}};
  const auto library = test::long_folder(sources[0].path, 400);
  must(create_folders(library));
  must(write_file(path::join(library, "ลาวดวงเดือน.zov"),
                  fixtures::zov_file(fixtures::song_doc({.id = "ล1"}))));
  ScanProgress progress;
  const auto scanned = scan_sources(sources, progress);
  ASSERT_EQ(codes(scanned.songs), Codes{"ล1"});
  EXPECT_EQ(must(load(scanned.songs[0])).meta.title, "สวัสดี");

  // There the catalogue stays in the data folder.
  if (!path::is_separator('\\')) GTEST_SKIP() << "SQLite on Linux takes no path over 512 bytes";
  file = path::join(library, "songs.dat");
  SongDb db(sources, scanned.songs);
  db.record_play("ล1", 7);
  must(db.save(file));
  const auto opened = must(SongDb::open(file));
  EXPECT_EQ(opened.songs(), db.songs());
  EXPECT_EQ(opened.stats(), db.stats());
}

// More songs than one statement of the save takes, and a rest: each comes back in its place, a path that is
// not UTF-8 mended, and of two songs of one source and uid the later one stays, across statements as within
// one.
TEST_F(Store, ManySongsComeBackInTheirOrder) {
  std::vector<Song> songs;
  for (int i = 0; i < 150; ++i) {
    auto& song = songs.emplace_back(song_of(fmt::format("s{:03}", i), fmt::format("title {}", i), "", 0));
    // Every seventh song from 3 on becomes an NCN song of source 1. Songs 10 and 136 are among
    // them, and the std::get on 136 below depends on it.
    if (i % 7 != 3) continue;
    const auto stem = fmt::format("/1/{}", i);
    song.source = 1;
    song.key = "Bb";
    song.location = NcnLocation{stem + ".mid", stem + ".lyr", stem + ".cur"};
  }
  songs[5].location = ZovLocation{"/0/\xff.zov"};
  songs[6].location = ZovLocation{"/0/\xfe\xfe.zov"};
  std::get<NcnLocation>(songs[136].location).cursor = "/1/\xfe.cur";
  // Song 100 takes over the uid and source of 10, and 145 those of 144: one pair far apart, one
  // side by side.
  songs[100] = songs[10];
  songs[100].title = "later";
  songs[145] = songs[144];
  songs[145].title = "later too";

  must(catalogue_of(songs).save(file));
  auto expected = songs;
  std::get<ZovLocation>(expected[5].location).path = utf8::lossy("/0/\xff.zov");
  std::get<ZovLocation>(expected[6].location).path = utf8::lossy("/0/\xfe\xfe.zov");
  std::get<NcnLocation>(expected[136].location).cursor = utf8::lossy("/1/\xfe.cur");
  // The higher index goes first, as erasing 10 would move 144 to 143. It is the earlier copy of
  // each pair that goes.
  expected.erase(expected.begin() + 144);
  expected.erase(expected.begin() + 10);
  EXPECT_EQ(must(SongDb::open(file)).songs(), expected);
}

TEST_F(Store, VersionOneIsUpgradedInPlace) {
  run(R"(CREATE TABLE sources (position, path, kind);
         CREATE TABLE songs (uid, id, title, artist, key, source, format, path, lyrics, cursor);
         INSERT INTO sources VALUES (0, '/0', 'zov');
         INSERT INTO songs VALUES ('A', 'a', '', '', NULL, 0, 'zov', '/0/1.zov', NULL, NULL),
                                  ('A', 'A', '', '', NULL, 0, 'zov', '/0/2.zov', NULL, NULL);
         PRAGMA user_version = 1;)");
  // Of two old rows with the same source and uid the first is kept, unlike in a save, where the
  // later one wins.
  EXPECT_EQ(stored_codes(), Codes{"a"});
  EXPECT_EQ(ask("PRAGMA user_version"), 2);
  // The old file had two tables; the upgrade adds the one for stats.
  EXPECT_EQ(ask("SELECT count(*) FROM sqlite_schema WHERE type = 'table'"), 3);
}

TEST_F(Store, ANewerFileIsRefusedAndLeftUntouched) {
  run("PRAGMA user_version = 3");
  // The whole file is compared, so an attempt that alters even its header is caught.
  const auto before = folder.read("songs.dat");
  const auto refusal = file + ": made by a newer version (schema 3)";
  ASSERT_EQ(error_of(SongDb::open(file)), refusal);
  EXPECT_EQ(SongDb::open(file).error().kind, Kind::newer_schema);
  EXPECT_EQ(error_of(SongDb().save(file)), refusal);
  EXPECT_EQ(error_of(SongDb().save_stats(file)), refusal);
  EXPECT_EQ(folder.read("songs.dat"), before);
}

TEST_F(Store, RowsOfUnknownKindsArePassedOverButWrongTypesFailTheLoad) {
  must(catalogue_of({song_of("good")}).save(file));
  // Passed over are an NCN song without a cursor, an unknown format, a song whose source has an
  // unknown kind, and a source that is no number. Row 5 stays, as a blob in a text column is still
  // read, while text in the plays column below fails the whole load.
  run(R"(INSERT INTO sources VALUES (3, '/3', 'NCN');
         INSERT INTO songs VALUES ('1', 'no cursor', '', '', NULL, 0, 'ncn', 'p', 'l', NULL),
                                  ('2', 'other format', '', '', NULL, 0, 'mp3', 'p', NULL, NULL),
                                  ('3', 'no source', '', '', NULL, 3, 'zov', 'p', NULL, NULL),
                                  ('4', 'odd source', '', '', NULL, 'x', 'zov', 'p', NULL, NULL),
                                  ('5', 'odd title', x'00', '', x'00', 2, 'zov', 'p', NULL, NULL);)");
  EXPECT_EQ(stored_codes(), (Codes{"good", "odd title"}));
  run("INSERT INTO stats (uid, plays) VALUES ('A', 'many')");
  EXPECT_EQ(error_of(SongDb::open(file)), file + ": a value of the wrong type in column plays");
}

TEST_F(Store, ALockedFileIsToldFromADamagedOne) {
  must(catalogue_of({song_of("a")}).save(file));
  {
    const auto other_player = connect();
    must(other_player.run("BEGIN EXCLUSIVE"));
    // The other connection holds its lock until the block ends, so the wait of 1 ms runs out.
    const auto locked = SongDb::open(file, 1ms);
    EXPECT_TRUE(!locked && locked.error().kind == Kind::locked);
  }
  EXPECT_EQ(stored_codes(), Codes{"a"});
  // As on a read-only or full disk, which the player must not take for damage.
  const auto read_only = must(sqlite::Connection::open("file:" + file + "?mode=ro", 0ms));
  const auto refused = read_only.run("DELETE FROM songs");
  EXPECT_TRUE(!refused && refused.error().kind == Kind::unwritable);
  EXPECT_EQ(stored_codes(), Codes{"a"});

  folder.write("songs.dat", std::string(1000, 'x'));
  const auto damaged = SongDb::open(file);
  EXPECT_TRUE(!damaged && damaged.error().kind == Kind::sqlite);
  // No folder can be made below a file, so the error is of kind io and not one from SQLite.
  const auto blocked = SongDb().save(path::join(file, "below a file", "songs.dat"));
  EXPECT_TRUE(!blocked && blocked.error().kind == Kind::io);

  const auto cut = folder / "cut.dat";
  // A C string ends at the NUL, so passing this path on would create cut.dat; it has to be refused
  // and leave nothing there.
  const auto unspeakable = SongDb().save(cut + std::string(1, '\0') + "rest");
  EXPECT_TRUE(!unspeakable && unspeakable.error().kind == Kind::sqlite);
  EXPECT_FALSE(exists(cut));
}

TEST_F(Store, ASaveThatFailsHalfwayLeavesTheOldCatalogue) {
  must(catalogue_of({song_of("old")}).save(file));
  // FAIL stops the insert but neither ends the transaction nor undoes what came before it, so the
  // old songs come back only if the save does not commit.
  run("CREATE TRIGGER no_room BEFORE INSERT ON stats BEGIN SELECT RAISE(FAIL, 'disk full'); END");
  auto db = catalogue_of({song_of("new")});
  // Gives the save a stats row to insert, without which the trigger would not fire.
  db.record_play("NEW", 1);
  EXPECT_EQ(error_of(db.save(file)), file + ": disk full");
  EXPECT_EQ(stored_codes(), Codes{"old"});
}

// A copy of the files taken in the middle of a write is what a kill leaves behind.
TEST_F(Store, AWriteCutOffByAKillIsUndoneAtTheNextOpen) {
  std::vector<Song> songs;
  for (int i = 0; i < 2000; ++i) songs.push_back(song_of(std::to_string(i)));
  must(catalogue_of(songs).save(file));
  const auto whole = folder.read("songs.dat");

  const auto writer = connect();
  // With a cache of one page the update has to write changed pages into the file before any
  // commit, and the check that follows makes sure it did.
  must(writer.run("PRAGMA cache_size = 1; BEGIN; UPDATE songs SET id = 'half written'"));
  ASSERT_NE(folder.read("songs.dat"), whole);
  file = folder.write("killed.dat", folder.read("songs.dat"));
  // SQLite finds a journal by the database's name with -journal added, so the copy needs the
  // matching name for the open to roll the half-written rows back. The writer still has the
  // original open, which is why a copy is opened instead.
  folder.write("killed.dat-journal", folder.read("songs.dat-journal"));
  EXPECT_EQ(stored_codes(), codes(songs));
}

}  // namespace
}  // namespace zov::songdb
