/*
 * Checks how a catalogue in memory changes when sources are added or removed, a scan is merged or
 * songs are deleted. The tests compare song ids in stored order and through an empty search, so
 * that the search results are checked along with the list.
 */
#include <gtest/gtest.h>

#include "catalogues.h"
#include "zov_songdb/scan.h"

namespace zov::songdb {
namespace {

TEST(Editing, AFolderIsASourceOnceHoweverItIsSpelled) {
  SongDb db;
  db.add_source("/songs/thai", SourceKind::ncn);
  // The same folder in another spelling adds nothing, and the first entry keeps its kind.
  db.add_source("/songs//./thai/", SourceKind::zov);
  db.add_source("/songs/Thai", SourceKind::zov);
  // Windows takes a name in any letter case for the same name.
  std::vector<Source> expected{{"/songs/thai", SourceKind::ncn}};
  if (path::system_rule() == path::Rule::posix) expected.push_back({"/songs/Thai", SourceKind::zov});
  EXPECT_EQ(db.sources(), expected);
}

TEST(Editing, RemovingASourceRenumbersTheLaterOnesSongs) {
  auto db = catalogue_of({song_of("c", "", "", 2), song_of("a"), song_of("b", "", "", 1)});
  // There are only sources 0 to 2, so this changes nothing. Removing source 1 then moves "/2" from
  // index 2 to 1, and the song "c" must follow it.
  db.remove_source(3);
  db.remove_source(1);
  ASSERT_EQ(codes(db.songs()), (Codes{"c", "a"}));
  EXPECT_EQ(db.sources().at(db.songs()[0].source).path, "/2");
  EXPECT_EQ(db.sources().at(db.songs()[1].source).path, "/0");
  EXPECT_EQ(codes(db, db.search("")), (Codes{"a", "c"}));
}

TEST(Editing, AScanReplacesItsFoldersSongsAndKeepsPlayCounts) {
  auto db = catalogue_of({song_of("other"), song_of("gone", "", "", 1), song_of("A9", "old", "", 1)});
  db.record_play("A9", 10);
  db.record_play("A9", 20);
  // Source numbers in a scan index the scan's own list: 0 is "/1/", the catalogue's source 1.
  // "stranger" belongs to an unknown folder and "lost" to no source, so both are dropped. "second
  // copy" shares its uid with "a9", and the first one stays.
  db.merge_scan({.sources = {{"/1/", SourceKind::ncn}, {"/unknown", SourceKind::zov}},
                 .songs = {song_of("a9", "new"), song_of("A9", "second copy"), song_of("A10"),
                           song_of("stranger", "", "", 1), song_of("lost", "", "", 2)}});
  ASSERT_EQ(codes(db.songs()), (Codes{"other", "A10", "a9"}));
  EXPECT_EQ(db.songs().back().source, 1u);
  EXPECT_EQ(codes(db, db.search("new")), Codes{"a9"});
  EXPECT_EQ(db.stats(), (StatsMap{{"A9", {.plays = 2, .last_played = 20}}}));
  EXPECT_EQ(codes(db, db.search("")).front(), "a9");
}

TEST(Editing, SongsAreRemovedByTheirMainFile) {
  const auto ncn = [](const std::string& id) {
    return Song{.id = id, .location = NcnLocation{"/" + id + ".mid", "/" + id + ".lyr", "/" + id + ".cur"}};
  };
  auto db = catalogue_of({song_of("a"), ncn("b"), ncn("c")});
  const auto revision = db.revision();
  // "/0//a.zov" matches despite its spelling, while "/c.lyr" is only the lyrics file of "c" and
  // removes nothing.
  db.remove_songs({"/0//a.zov", "/b.mid", "/c.lyr"});
  EXPECT_EQ(codes(db, db.search("")), Codes{"c"});
  EXPECT_NE(db.revision(), revision);
}

}  // namespace
}  // namespace zov::songdb
