/*
 * Checks the JSON form of songs, and the import of an old library with its statistics file. Songs
 * go both ways, text to value and back, while the import is only read, from files in a temporary
 * folder. The failure cases match part of the message, because it has to name the file or the
 * record at fault.
 */
#include <gmock/gmock.h>

#include "catalogues.h"
#include "zov_json/json.h"
#include "zov_songdb/song_json.h"
#include "zov_test/results.h"
#include "zov_test/temp_folder.h"

namespace zov::songdb {
namespace {

using test::error_of;
using test::must;
using testing::HasSubstr;
using testing::StartsWith;

TEST(SongJson, BothKindsOfLocationAreWrittenAndReadBack) {
  // A missing key is written as null and an empty key as "", and the two must stay distinct when
  // read back.
  const std::pair<Song, const char*> cases[] = {
      {{"A", "a", "เพลง", "", std::nullopt, 0, ZovLocation{R"(D:\a.zov)"}},
       R"({"uid":"A","id":"a","title":"เพลง","artist":"","key":null,"source":0,"location":{"zov":"D:\\a.zov"}})"},
      {{"B", "b", "t", "r", "", 2, NcnLocation{"m", "l", "c"}},
       R"({"uid":"B","id":"b","title":"t","artist":"r","key":"","source":2,)"
       R"("location":{"Ncn":{"midi":"m","lyrics":"l","cursor":"c"}}})"},
  };
  for (const auto& [song, text] : cases) {
    EXPECT_EQ(json::write(song), text);
    EXPECT_EQ(must(json::read<Song>(text)), song);
  }
}

TEST(SongJson, RefusesWhatIsNoSong) {
  // A song may also be an array of its seven fields in order, so six elements are too few and
  // eight too many. The location is an object with one member named after its kind; a bare "zov"
  // or "Ncn" lacks the contents, and "ncn" is not a known name.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"id":"a"})", "uid"},
      {R"(["A","a","t","r",null,0])", "struct Song with 7 elements"},
      {R"(["A","a","t","r",null,0,{"zov":"p"},1])", "invalid length 8, expected struct Song with 7 elements"},
      {R"(["A","a","t","r",null,0,"zov"])", "newtype variant"},
      {R"(["A","a","t","r",null,0,"Ncn"])", "struct variant"},
      {R"(["A","a","t","r",null,0,{"Ncn":["m","l"]}])", "struct variant Location::Ncn with 3 elements"},
      {R"(["A","a","t","r",null,0,{"Ncn":["m","l","c","c"]}])",
       "invalid length 4, expected struct variant Location::Ncn with 3 elements"},
      {R"(["A","a","t","r",null,0,{"ncn":["m","l","c"]}])", "unknown variant"},
  };
  for (const auto& [text, problem] : cases) EXPECT_THAT(error_of(json::read<Song>(text)), HasSubstr(problem));
}

TEST(LegacyImport, TakesTheLibraryAndTheStatisticsBesideIt) {
  const test::TempFolder folder;
  // The key "x" comes twice and the later value wins, giving 3 plays and 9 as last played. "gone"
  // gets zeros, and is kept although no song has that uid.
  folder.write("old.stats.json", R"({"x":{"plays":1},"x":[3,9],"gone":{}})");
  // The library itself is not there yet, so the result is empty rather than an error.
  EXPECT_FALSE(must(SongDb::import_json(folder / "old.json")));

  // Objects and arrays are mixed on purpose. "lost" names source 2 where only 0 and 1 exist, so it
  // is left out, and the unknown member "added" is ignored.
  const auto library =
      folder.write("old.json", R"({"sources":[{"path":"/a","kind":"Ncn"},["/b","zov"]],"songs":[
      ["Z","z","First","",null,0,{"Ncn":["m","l","c"]}],
      ["L","lost","","",null,2,{"zov":"p"}],
      {"uid":"x","id":"y","title":"","artist":"","source":1,"location":{"zov":"p"},"added":[1]}]})");
  const auto db = must(SongDb::import_json(library)).value();
  EXPECT_EQ(db.sources(), (std::vector<Source>{{"/a", SourceKind::ncn}, {"/b", SourceKind::zov}}));
  EXPECT_EQ(codes(db.songs()), (Codes{"z", "y"}));
  EXPECT_EQ(db.stats(), (StatsMap{{"gone", {}}, {"x", {3, 9}}}));
  EXPECT_EQ(codes(db, db.search("first")), Codes{"z"});
}

TEST(LegacyImport, AnErrorNamesTheFileThatFailed) {
  const test::TempFolder folder;
  // In turn: an empty file, two values in one file, a byte-order mark with nothing after it, and a
  // source kind in the wrong letter case.
  for (const auto* text : {"", "{} {}", "\uFEFF", R"({"sources":[["/a","ncn"]]})"}) {
    const auto library = folder.write("songs.json", text);
    EXPECT_THAT(error_of(SongDb::import_json(library)), StartsWith(library + ": ")) << text;
  }
  // An empty array leaves out both lists, which are optional, so this is a valid library with
  // nothing in it.
  EXPECT_TRUE(must(SongDb::import_json(folder.write("songs.json", "\uFEFF[]"))))
      << "a byte-order mark is no fault";
  const auto library = folder.write("songs.json", "[]");
  EXPECT_TRUE(must(SongDb::import_json(library)));
  // Statistics must be an object keyed by uid, so the array that passes as a library fails here,
  // and the message must begin with the statistics path.
  const auto stats = folder.write("songs.stats.json", "[]");
  EXPECT_THAT(error_of(SongDb::import_json(library)), StartsWith(stats + ": "));
  // A folder exists but cannot be read as text, so it must give an error and not pass for a
  // missing file.
  EXPECT_THAT(error_of(SongDb::import_json(folder.path())), StartsWith(folder.path() + ": "));
}

TEST(LegacyImport, NamesTheRecordWhoseArrayIsTooLong) {
  struct Case {
    const char* library;
    const char* stats;
    const char* problem;
  };
  // The reported column is that of the closing bracket: the tenth character of "[[],[],[]]", and
  // the twelfth of the statistics text. The last case needs a valid library, as the statistics are
  // read only after it.
  const Case cases[] = {
      {R"({"sources":[["/a","zov",1]]})", "{}", "invalid length 3, expected struct Source with 2 elements"},
      {"[[],[],[]]", "{}", "invalid length 3, expected struct SongDb at line 1 column 10"},
      {"[]", R"({"A":[1,2,3]})", "invalid length 3, expected struct Stats at line 1 column 12"},
  };
  const test::TempFolder folder;
  for (const auto& [library, stats, problem] : cases) {
    folder.write("songs.stats.json", stats);
    EXPECT_THAT(error_of(SongDb::import_json(folder.write("songs.json", library))), HasSubstr(problem))
        << library << " " << stats;
  }
}

}  // namespace
}  // namespace zov::songdb
