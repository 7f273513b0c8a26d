/*
 * Checks the search through lyrics against small catalogues, a plain edit distance and readers
 * that block or fail. The first search only starts a build of the index in the background and
 * finds nothing; poll takes over the finished build and says whether to search again. Hence the
 * tests search, drain the build with finish_build, and then search for real. Hits are positions in
 * the catalogue's song list.
 */
#include "zov_songdb/lyric_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "catalogues.h"
#include "random_text.h"
#include "search/fuzzy.h"
#include "zov_base/channel.h"
#include "zov_base/panic.h"
#include "zov_songdb/search_text.h"

namespace zov::songdb {
namespace {

// Here a song's title stands for its lyrics.
std::string title_of(const Song& song) {
  return song.title;
}

// Whether the search asked to be run again.
bool finish_build(LyricSearch& lyrics, const SongDb& db) {
  // Each poll overwrites the answer, so the one that ends the build counts.
  bool again = false;
  for (; lyrics.is_building(); std::this_thread::yield()) again = lyrics.poll(db);
  return again;
}

LyricSearch indexed(const SongDb& db) {
  LyricSearch lyrics(title_of);
  lyrics.search(db, "x");
  finish_build(lyrics, db);
  return lyrics;
}

TEST(LyricSearch, ListsWholeMatchesThenScatteredWordsThenNearMisses) {
  auto db = catalogue_of({song_of("typo", "the moon rivar"), song_of("apart", "a river under the moon"),
                          song_of("whole", "Moon, river!"), song_of("played", "old moonriver"),
                          song_of("thai", "ฉันคิดถึงบ้านเกิดเมืองนอน")});
  db.record_play("PLAYED", 5);
  auto lyrics = indexed(db);
  // Nine folded letters allow one error and twelve allow two, so mxonrivxr fails where
  // themxonrivxr finds the typo; four allow none. Punctuation alone finds nothing, but a blank
  // query lists the whole catalogue, played songs first.
  const std::pair<const char*, Codes> cases[] = {
      {"moon river", {"played", "whole", "apart", "typo"}},
      {"mxonrivxr", {}},  // two errors are too many for nine letters
      {"themxonrivxr", {"typo"}},
      {"mxon", {}},
      {"คิด ถึง บาน", {"thai"}},
      {"คิดถึงบ้ามเกิด", {"thai"}},
      {"?!", {}},
      {" ", {"played", "apart", "thai", "typo", "whole"}},
  };
  for (const auto& [typed, found] : cases) EXPECT_EQ(codes(db, lyrics.search(db, typed)), found) << typed;
}

TEST(LyricSearch, AddsNearMissesOnlyToFewerThanThirtyHits) {
  for (const int exact : {29, 30}) {
    // With 29 exact hits the near miss makes the thirtieth; with 30 it is left out, so both rounds
    // expect 30.
    std::vector<Song> songs(exact, song_of("exact", "yesterday"));
    songs.push_back(song_of("typo", "yesturday"));
    const auto db = catalogue_of(songs);
    EXPECT_EQ(indexed(db).search(db, "yesterday").size(), 30u) << exact;
  }
}

TEST(LyricSearch, TheSignaturesLoseNoSong) {
  RandomText random;
  std::vector<Song> songs(150);
  for (auto& song : songs) song = song_of(random.text(2), random.text(200));
  const auto db = catalogue_of(songs);
  auto lyrics = indexed(db);
  for (std::size_t position = 0; position < songs.size(); ++position) {
    const auto text = search_fold_text(songs[position].title);
    // Folded again because a typing error may have put in a space or sign that the fold drops.
    // With no spaces left the key is one word, so scattered words cannot add hits.
    const auto key = search_fold_text(random.mistyped_piece(utf8::encode(text), 30));
    const auto distance = fuzzy::substring_distance(key, text);
    const auto hits = lyrics.search(db, utf8::encode(key));
    const std::size_t allowed = key.size() < 5 ? 0 : key.size() < 10 ? 1 : key.size() < 16 ? 2 : 3;
    // One error in the middle of five letters leaves no trigram whole.
    if (key.empty() || (key.size() == 5 && distance == 1)) continue;
    EXPECT_EQ(std::ranges::count(hits, position), distance <= allowed) << utf8::encode(key);
  }
}

TEST(LyricSearch, BuildsOnceAndDiscardsAnIndexOfAnotherListOfTheSameLength) {
  auto may_read = make_channel<bool>(1);  // every read waits until its sender is gone
  std::atomic<int> reads = 0;
  LyricSearch lyrics([&, wait = may_read.receiver](const Song& song) {
    wait.recv();
    ++reads;
    return song.title;
  });
  auto db = catalogue_of({song_of("1", "sun"), song_of("2", "rain")});
  EXPECT_TRUE(lyrics.search(db, "rain").empty());
  EXPECT_TRUE(lyrics.search(db, "rain").empty());
  EXPECT_FALSE(lyrics.poll(db));

  // The unfinished index has rain at position 1, where this list of equal length has snow, so a
  // hit from it would name the wrong song.
  db = catalogue_of({song_of("3", "rain"), song_of("4", "snow")});
  may_read.sender = {};
  EXPECT_TRUE(finish_build(lyrics, db));
  EXPECT_TRUE(lyrics.search(db, "rain").empty());
  EXPECT_TRUE(finish_build(lyrics, db));
  db.record_play("4", 1);
  EXPECT_EQ(codes(db, lyrics.search(db, "rain")), Codes{"3"});
  // Two songs read in each of two builds: neither the repeated search nor the recorded play caused
  // another.
  EXPECT_EQ(reads, 4);
}

TEST(LyricSearch, ABuildThatDiesIsTriedAgainAtTheNextSearch) {
  std::atomic<int> reads = 0;
  LyricSearch lyrics([&](const Song& song) {
    // The first read fails and ends the first build, for which finish_build returns false; the
    // count is then past one, so the retry succeeds.
    ensure(++reads > 1, "the reader broke");
    return song.title;
  });
  const auto db = catalogue_of({song_of("1", "sun")});
  lyrics.search(db, "sun");
  EXPECT_FALSE(finish_build(lyrics, db));
  lyrics.search(db, "sun");
  EXPECT_TRUE(finish_build(lyrics, db));
  EXPECT_EQ(lyrics.search(db, "sun"), SearchHits{0});
}

}  // namespace
}  // namespace zov::songdb
