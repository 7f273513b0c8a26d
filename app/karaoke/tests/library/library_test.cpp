/*
 * Runs the song library inside a whole test player, whose files lie in a folder of its own, and
 * looks at it from three sides: the list of hits, the messages shown to the user, and what
 * `data/songs.dat` holds on disk. Scans, checks and writes go on in the background, so a test
 * starts one, waits until the library no longer reports it, and then looks. Starting the player
 * again without saving stands in for a crash. Several tests spoil or lock the catalogue beforehand
 * to see what the next start makes of it.
 */
#include "library/library.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>

#include "config/settings.h"
#include "i18n/language.h"
#include "library/song_files.h"
#include "support/test_app.h"
#include "zov_base/file.h"
#include "zov_fixtures/songs.h"
#include "zov_i18n/tr.h"
#include "zov_songdb/check.h"
#include "zov_test/results.h"

namespace zov::player {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Two songs are on disk and scanned before each test body runs. The messages of that scan are
// still waiting, so tests that count messages take them away first.
struct LibraryTest : testing::Test {
  LibraryTest() {
    player.write_song({.id = "a1", .title = "First", .lines = {"under the mango tree"}});
    player.write_song({.id = "a2", .title = "Second"});
    player.scan_songs();
  }

  Library& library() { return player->library; }
  // Tests that want the messages of the start itself call `player.start()` alone and skip the
  // second half.
  void restart() {
    player.start();
    player.finish_starting();
  }
  // The length of the list so far is the index of the next hit, and the first null ends the loop.
  // The order is that of the library, so tests can assert the ranking too.
  std::vector<std::string> hit_ids() {
    std::vector<std::string> ids;
    while (const auto* song = library().hit(ids.size())) ids.push_back(song->id);
    return ids;
  }
  // Returns all the messages waiting, older ones included. The result stays in the library for
  // `apply_check`, so a check has to come before each apply.
  std::vector<std::string> check() {
    test::must(library().start_check());
    player.wait_for([&] { return !library().is_checking(); });
    return player.take_toasts();
  }

  TestApp player;
};

// The play moves a2 ahead of a1, so the order of the hits shows that the count came back from
// disk. Songs are counted under the upper-case uid, while `song_by_uid` also finds one by "a1".
TEST_F(LibraryTest, SongsAndPlayCountsOutliveACrash) {
  library().record_play("A2", 1000);
  // Without this wait the restart could overtake the write, and the test would depend on timing.
  player.wait_for([&] { return !library().is_writing(); });
  restart();

  EXPECT_THAT(hit_ids(), ElementsAre("a2", "a1"));
  EXPECT_EQ(library().song_by_uid("a1")->title, "First");
}

// The word stands in a line of a1 and in no title, so only a search of the lyrics can find it.
TEST_F(LibraryTest, ALyricSearchAnswersOnceItsIndexIsBuilt) {
  library().query = "mango";
  library().in_lyrics = true;
  library().search();
  player.wait_for([&] { return !library().is_busy(); });
  EXPECT_THAT(hit_ids(), ElementsAre("a1"));
}

// A catalogue whose folders can still be read, but not its songs.
void write_damaged_catalogue(const std::string& file) {
  // The file must not exist yet: `sqlite3_open` makes it, and in a live catalogue `CREATE TABLE`
  // would fail on tables already there.
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  EXPECT_EQ(
      sqlite3_exec(db,
                   "PRAGMA user_version = 2;"
                   "CREATE TABLE sources (position INTEGER PRIMARY KEY, path TEXT, kind TEXT);"
                   "INSERT INTO sources VALUES (0, '/music/ลูกทุ่ง', 'ncn'), (1, '/music/หมอลำ', 'zov');"
                   "CREATE TABLE songs (uid, id, title, artist, key, source, format, path, lyrics, cursor);"
                   "INSERT INTO songs VALUES ('A', 'a', '', '', NULL, 0, NULL, NULL, NULL, NULL);",
                   nullptr, nullptr, nullptr),
      SQLITE_OK);
  sqlite3_close(db);
}

// The damaged file is kept, a new catalogue takes its place at once, the test songs come back into it as on
// a first run, and the host is told to add their folders again, by name where the old file still has them.
TEST_F(LibraryTest, ADamagedFileIsKeptAndANewOneWrittenAtOnce) {
  const auto catalogue = player.folder / "data/songs.dat";
  // Each case pairs a way to damage the file with the advice it must lead to. The first file is no
  // database at all, so no folder can be named; the second still has its `sources` table, and both
  // paths are listed.
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[&] { player.folder.write("data/songs.dat", "this was never a database"); },
       "! เพิ่มโฟลเดอร์คลังเพลงของคุณอีกครั้งได้ที่ ตั้งค่า (Ctrl+,) — อ่านรายชื่อโฟลเดอร์จากไฟล์เดิมไม่ได้"},
      {[&] { write_damaged_catalogue(catalogue); },
       "! เพิ่มโฟลเดอร์คลังเพลงเหล่านี้อีกครั้งได้ที่ ตั้งค่า (Ctrl+,): /music/ลูกทุ่ง, /music/หมอลำ"},
  };
  for (const auto& [damage, advice] : cases) {
    // In the second round this removes the catalogue that the first round made, so that `damage`
    // starts from nothing.
    test::must(remove_file(catalogue));
    damage();
    player.start();
    EXPECT_THAT(player.take_toasts(), testing::AllOf(testing::Contains(StartsWith("! ฐานข้อมูลเพลงเสียหาย")),
                                                     testing::Contains(advice)));
    EXPECT_TRUE(is_file(player.folder / "data/songs.dat.bak"));
    player.wait_for([&] { return !library().is_busy(); });
    EXPECT_TRUE(player->settings.library.test_songs_added);
    EXPECT_EQ(library().db().songs().size(), 8u);

    // The flag checked above was set in memory only. This start must therefore see from the new
    // catalogue that the songs are there: the count stays at 8 and no warning is shown.
    player.start();  // as by a crash, before any save of the settings
    EXPECT_THAT(player.take_toasts(), testing::Each(testing::Not(StartsWith("!"))));
    EXPECT_EQ(library().db().songs().size(), 8u);
  }
  // Two rounds put two files aside. The second took the name `.bak` and pushed the first on to
  // `.bak2`, so the older text is found there.
  EXPECT_EQ(player.folder.read("data/songs.dat.bak2"), "this was never a database");
}

// Each name for a file put aside is taken, and the last by a folder with something in it, which
// cannot be removed as a file can. Nothing can move up, so the damaged file has to stay where it
// is.
TEST_F(LibraryTest, AFileThatWillNotMoveAsideIsNeverWritten) {
  player.folder.write("data/songs.dat", "damaged, but all that the host has");
  for (int older = 1; older < kept_asides; ++older)
    player.folder.write(aside_name("data/songs.dat.bak", older), "");
  player.folder.write("data/songs.dat.bak5/in the way", "");  // the oldest, which will not go
  restart();
  player.scan_songs();

  // The play is accepted, but no write begins: it would land on the only copy of the damaged file.
  // The later start must leave the text alone as well.
  library().record_play("A1", 1000);
  EXPECT_FALSE(library().is_writing());
  player.start();
  EXPECT_EQ(player.folder.read("data/songs.dat"), "damaged, but all that the host has");
}

// The lock is gone soon after the start, yet this run must go on without writing. The scan drops
// a1 from memory only, so after the restart the untouched catalogue lists both songs again, though
// the file of a1 is deleted.
TEST_F(LibraryTest, ALockedFileIsLeftAloneForTheWholeRun) {
  sqlite3* other_program = nullptr;
  sqlite3_open((player.folder / "data/songs.dat").c_str(), &other_program);
  // Opening the file locks nothing; the exclusive transaction does.
  ASSERT_EQ(sqlite3_exec(other_program, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  player.start();
  sqlite3_close(other_program);
  EXPECT_THAT(player.take_toasts(), testing::Contains(StartsWith("! เปิดฐานข้อมูลเพลงไม่ได้")));

  test::must(remove_file(player.folder / "songs/a1.zov"));
  player.scan_songs();
  restart();
  EXPECT_THAT(hit_ids(), ElementsAre("a1", "a2"));
}

// Another program's lock, held for as long as the object lives.
class OtherProgram {
 public:
  // No busy timeout is set, so `BEGIN EXCLUSIVE` fails at once if another connection is writing.
  // Wait for the library's own writes to end before making one of these.
  explicit OtherProgram(const std::string& file) {
    sqlite3_open(file.c_str(), &db_);
    EXPECT_EQ(sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  }
  // Closing rolls the open transaction back and frees the lock; nothing was changed in it.
  ~OtherProgram() { sqlite3_close(db_); }
  // What the file holds, read inside the lock.
  std::int64_t plays(const std::string& uid) const {
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db_, "SELECT plays FROM stats WHERE uid = ?1", -1, &query, nullptr);
    sqlite3_bind_text(query, 1, uid.c_str(), -1, SQLITE_TRANSIENT);
    // A song without a row gives 0, the same as one with a count of 0.
    const std::int64_t plays = sqlite3_step(query) == SQLITE_ROW ? sqlite3_column_int64(query, 0) : 0;
    // `sqlite3_close` refuses while a statement is left open, and the lock would then outlive the
    // object.
    sqlite3_finalize(query);
    return plays;
  }

 private:
  sqlite3* db_ = nullptr;
};

// The temporary lives to the end of the return statement, so the lock is held just for this one
// read.
std::int64_t plays_on_disk(const test::TempFolder& folder, const std::string& uid) {
  return OtherProgram(folder / "data/songs.dat").plays(uid);
}

TEST_F(LibraryTest, APlayIsCountedAtOnceAndWrittenBehindAnotherProgramsLock) {
  player.take_toasts();
  {
    // The inner block sets how long the lock lasts. Within it the count is 1 in memory and 0 on
    // disk; after it the worker can finish, and having had to wait is no error to tell of.
    const OtherProgram holder(player.folder / "data/songs.dat");
    library().record_play("A1", 1000);
    // The caller has gone on: the count is in memory, and its write waits on a worker for the lock.
    EXPECT_EQ(library().db().stats().at("A1").plays, 1u);
    EXPECT_TRUE(library().is_writing());
    EXPECT_EQ(holder.plays("A1"), 0);
  }
  player.wait_for([&] { return !library().is_writing(); });
  EXPECT_THAT(player.take_toasts(), IsEmpty());
  EXPECT_EQ(plays_on_disk(player.folder, "A1"), 1);
}

// A plain file named `data` takes the place of the folder, so the catalogue cannot be opened. Two
// plays fail and give two messages, but neither count is lost.
TEST_F(LibraryTest, CountsThatCannotBeWrittenAreToldOfEachTimeAndWrittenWhenThereIsRoom) {
  player.take_toasts();
  std::filesystem::rename(player.folder / "data", player.folder / "data.away");
  player.folder.write("data", "a folder that takes no file");
  for (int play = 0; play < 2; ++play) {
    library().record_play("A1", 1000 + play);
    player.wait_for([&] { return !library().is_writing(); });
  }
  EXPECT_THAT(player.take_toasts(),
              ElementsAre(StartsWith("! บันทึกประวัติเพลงไม่ได้: "), StartsWith("! บันทึกประวัติเพลงไม่ได้: ")));

  // The file has to go first, as a folder cannot be renamed onto it.
  std::filesystem::remove(player.folder / "data");
  std::filesystem::rename(player.folder / "data.away", player.folder / "data");
  // No new play is recorded here: the flush alone writes what is owed, and the disk shows 2.
  library().flush();
  player.wait_for([&] { return !library().is_writing(); });
  EXPECT_THAT(player.take_toasts(), IsEmpty());
  EXPECT_EQ(plays_on_disk(player.folder, "A1"), 2);
}

TEST_F(LibraryTest, ScansTellWhatTheyCouldNotDo) {
  // A second scan is asked for while the first is running and must be refused with a message, not
  // queued.
  const auto scan = [&](const std::string& folder) {
    test::must(library().start_scan(folder, false));
    EXPECT_EQ(test::error_of(library().start_scan({}, false)), "กำลังสแกนอยู่ รอให้เสร็จก่อน");
    player.wait_for([&] { return !library().is_scanning(); });
    return player.take_toasts();
  };
  EXPECT_THAT(scan(player.folder / "data"), ElementsAre("คลังเพลง: 2 เพลง", HasSubstr("ไม่ใช่โฟลเดอร์เพลง")));

  // Three files fail but one message covers them: it names x.zov and counts the other 3 - 1 = 2.
  // The two good songs stay in the library.
  for (const auto* name : {"songs/x.zov", "songs/y.zov", "songs/z.zov"}) player.folder.write(name, "damaged");
  EXPECT_THAT(scan(player.folder / "songs"),
              ElementsAre(StartsWith("เพิ่มคลังเพลง .zov: "), "คลังเพลง: 2 เพลง",
                          testing::MatchesRegex("! อ่านไม่ได้: .*x.zov.* \\(และอีก 2 รายการ\\)")));
  // `songs` was a source already and is not added twice; `data` holds no songs and is not added at
  // all.
  EXPECT_EQ(library().db().sources().size(), 1u);
}

TEST_F(LibraryTest, ADamagedSongIsIgnoredOrDeletedAsTheUserDecides) {
  const auto first = player.folder.write("songs/a1.zov", "damaged");
  EXPECT_THAT(check(), ElementsAre("พบไฟล์เพลงที่เสียหาย 1 เพลง"));
  // `false` takes the song out and keeps its file, whose path goes into `ignored`. `true`, further
  // down, deletes the file and clears the path from the list.
  EXPECT_EQ(library().apply_check(false).removed, 1u);
  player.scan_songs();
  EXPECT_THAT(hit_ids(), ElementsAre("a2"));
  EXPECT_THAT(library().ignored, ElementsAre(first));
  // Taken out of the program with its files kept, it is offered again by each check while it is damaged, so
  // that its files can still be deleted.
  EXPECT_THAT(check(), ElementsAre("พบไฟล์เพลงที่เสียหาย 1 เพลง"));
  EXPECT_EQ(library().apply_check(true).failed_deletions, 0u);
  EXPECT_FALSE(exists(first));
  EXPECT_THAT(library().ignored, IsEmpty());
  EXPECT_THAT(check(), ElementsAre("ไม่พบไฟล์เพลงที่เสียหาย"));

  // Once mended, a song taken out stays out of every scan, and no check finds anything wrong with it.
  const auto second = player.folder.write("songs/a2.zov", "damaged");
  // The message is not needed here, but `apply_check` works on what this check finds.
  check();
  library().apply_check(false);
  player.write_song("a2");
  player.scan_songs();
  EXPECT_THAT(hit_ids(), IsEmpty());
  EXPECT_THAT(library().ignored, ElementsAre(second));
  EXPECT_THAT(check(), ElementsAre("ไม่พบไฟล์เพลงที่เสียหาย"));
}

// The check's reasons are shown through `tr`, so each needs its row in every language.
TEST_F(LibraryTest, TheCheckSaysWhatIsWrongInTheLanguageShown) {
  const std::string ncn = player.folder / "ncn";
  // Five broken songs are laid out: one with an empty MIDI file and no words, a MIDI file alone, a
  // cursor file alone, a file that is no song, and a readable song without words. The size
  // asserted below makes sure that none of them drops out of the language test unseen.
  const auto hollow = fixtures::write_ncn_song(ncn, {.id = "hollow", .lines = {}});
  test::must(write_file(*hollow.midi, {}));
  player.folder.write("ncn/midi only.mid", "x");
  player.folder.write("ncn/cursor only.cur", "x");
  player.folder.write("own/junk.zov", "not a song");
  player.folder.write("own/wordless.zov", fixtures::zov_file(fixtures::song_doc({.id = "77", .lines = {}})));
  const std::vector<songdb::Source> sources = {
      {.path = ncn, .kind = songdb::SourceKind::ncn},
      {.path = player.folder / "own", .kind = songdb::SourceKind::zov}};
  songdb::ScanProgress progress;
  const songdb::CheckResult broken = songdb::check_sources(sources, progress);
  ASSERT_EQ(broken.size(), 5u);
  for (const config::Lang language : {config::Lang::english, config::Lang::lao}) {
    use_language(language);
    for (const songdb::BrokenSong& song : broken) {
      for (const std::string& reason : song.reasons) {
        const std::string shown(tr(reason));
        // Thai letters are U+0E00 to U+0E7F: E0 B8 xx and E0 B9 xx in UTF-8.
        EXPECT_TRUE(shown.find("\xE0\xB8") == shown.npos && shown.find("\xE0\xB9") == shown.npos) << shown;
      }
    }
  }
  // The language is set outside the fixture, so it would carry over to later tests in this
  // process.
  use_language(config::Lang::thai);
}

TEST(SongTitle, TellsOfStems) {
  // The ending of the file decides what is added to the title, whatever its case: `.ZOVS` and
  // `.zovG` each get their own note, and a plain `.zov` gets none.
  const auto title_of = [](std::string file) {
    return song_display_title({.title = "T", .location = songdb::ZovLocation{std::move(file)}});
  };
  EXPECT_EQ(title_of("a.zov"), "T");
  EXPECT_EQ(title_of("a.ZOVS"), "T (ไฟล์แยกแทรก 16 แทรก)");
  EXPECT_EQ(title_of("a.zovG"), "T (เพลงกีต้าสด)");
}

}  // namespace
}  // namespace zov::player
