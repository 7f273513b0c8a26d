/*
 * Checks, on songs built in memory, the texts shown for a song and the places in the queue that a
 * filter keeps.
 */
#include "search/song_text.h"

#include <gmock/gmock.h>

#include "search/queue_places.h"

namespace zov::player {
namespace {

songdb::Song song_of(std::string title, std::string artist, std::optional<std::string> key = {}) {
  songdb::Song song;
  song.id = "K7";
  song.title = std::move(title);
  song.artist = std::move(artist);
  song.key = std::move(key);
  return song;
}

TEST(SongText, ShowsAKeyButNoRemarkInItsPlace) {
  EXPECT_EQ(song_line(song_of("Rain", "Ann", "C#m")), "Rain  (C#m)  ->  Ann");
  for (const char* remark : {"C min", "Cmajor", ""})
    EXPECT_EQ(song_line(song_of("Rain", "", remark)), "Rain");
}

TEST(SongText, TellsTheKeyThatSounds) {
  const auto key_row = [](std::optional<std::string> key, int shift) {
    // The key is the last of the rows, hence back().
    return song_info_rows(song_of("Rain", "", std::move(key)), shift).back().value;
  };
  EXPECT_EQ(key_row("G", 2), "G → A  (+2)");
  EXPECT_EQ(key_row("G", 0), "G");
  EXPECT_EQ(key_row("?", 2), "?");
  EXPECT_EQ(key_row({}, 2), "–");
}

TEST(SongText, NamesTheKindOfFile) {
  // Neither the dot in the folder a.b nor the leading one of .hidden starts an extension, so that
  // row shows the default of its kind, as does the name without a dot.
  const std::pair<songdb::Location, const char*> cases[] = {
      {songdb::NcnLocation{"Song/1.kar", "1.lyr", "1.cur"}, "NCN .KAR"},
      {songdb::NcnLocation{"a.b/.hidden", "", ""}, "NCN .MID"},
      {songdb::ZovLocation{"1.zovS"}, "ZOV .ZOVS"},
      {songdb::ZovLocation{"1"}, "ZOV .ZOV"},
  };
  for (const auto& [location, text] : cases) {
    songdb::Song song;
    song.location = location;
    EXPECT_EQ(song_type_text(song), text);
  }
}

TEST(QueueFilter, GivesThePlacesOfPlainMatchesInAnyCase) {
  PlayQueue queue;
  queue.songs = {song_of("Rain", "Ann"), song_of("Été", "Bob"), song_of("Purple Rain", "Cid")};
  // The filter is one piece of text looked for across title and then artist: "éTÉ b" spans both,
  // "ann rain" has them in the wrong order, and the space in "ann " is kept, with nothing after
  // the artist to match it.
  const std::pair<const char*, std::vector<std::size_t>> cases[] = {
      {"", {0, 1, 2}}, {"k7", {0, 1, 2}}, {"RAIN", {0, 2}}, {"éTÉ b", {1}}, {"ann ", {}}, {"ann rain", {}},
  };
  for (const auto& [filter, places] : cases) EXPECT_EQ(queue_matches(queue, filter), places) << filter;
}

}  // namespace
}  // namespace zov::player
