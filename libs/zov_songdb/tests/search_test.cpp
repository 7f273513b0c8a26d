/*
 * Checks the search by code, title and artist, the folding and keyboard retyping of its texts, and
 * the edit distance beneath it. Hand-written cases pin the order of hits and the typing slips that
 * are forgiven. The functions in the middle state the ranking rules plainly, and the last test
 * holds the real exact and fuzzy searches to them on random catalogues, so a change of the rules
 * has to be made in both places.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "catalogues.h"
#include "random_text.h"
#include "search/fuzzy.h"
#include "search/packed_text.h"
#include "zov_base/text.h"
#include "zov_songdb/search_text.h"

namespace zov::songdb {
namespace {

TEST(Search, RanksCodeThenTitleStartThenTitleThenArtistThenTheRest) {
  const auto db =
      catalogue_of({song_of("51234"), song_of("A", "x", "The 1234"), song_of("B", "Count 1234"),
                    song_of("C9", "1234 go"), song_of("C10", "1234 stop"), song_of("1234"), song_of("7")});
  // Equal ranks go by code as text, so C10 comes before C9. 51234 only has the digits inside its
  // code and comes last.
  EXPECT_EQ(codes(db, db.search(" 1234 ")), (Codes{"1234", "C10", "C9", "B", "A", "51234"}));
}

TEST(Search, FindsATitleHoweverItWasMistyped) {
  const auto db =
      catalogue_of({song_of("1", "สวัสดี"), song_of("2", "World Hello"), song_of("3", "Halo", "ສະບາຍດີ")});
  // The four letters of helo allow one error, which reaches both Hello and Halo. Each word must be
  // found, so zzz spoils the last query.
  const std::pair<const char*, Codes> cases[] = {
      {"สวัสดี", {"1"}},
      {"hello WORLD", {"2"}},
      {"ບາຍ", {"3"}},
      {"l;ylfu", {"1"}},  // on the other layout
      {"ไนพสก", {"2"}},
      {"สวสด", {"1"}},  // without the vowel signs
      {"l;lf", {"1"}},  // both
      {"worldhello", {"2"}},
      {"helo", {"2", "3"}},
      {";", {}},   // one character is not retyped
      {"hx", {}},  // two may have no error
      {"helo zzz", {}},
  };
  for (const auto& [typed, found] : cases) EXPECT_EQ(codes(db, db.search(typed)), found) << typed;
}

TEST(Search, ABlankQueryListsTheLatestPlaysFirstAndNoOtherQueryDoes) {
  auto db = catalogue_of({song_of("D", "la"), song_of("C", "la"), song_of("B", "la"), song_of("A", "la")});
  db.record_play("B", 100);
  // A play of a code that no song here has; the blank query passes over it.
  db.record_play("AB", 300);
  db.record_play("D", 200);
  EXPECT_EQ(codes(db, db.search(" \t")), (Codes{"D", "B", "A", "C"}));
  EXPECT_EQ(codes(db, db.search("la")), (Codes{"A", "B", "C", "D"}));
  EXPECT_TRUE(SongDb().search("").empty());
}

TEST(Search, LooksUpACodeInAnyCase) {
  // The last two share the uid ÉB, and the lookup returns the first of them in the list.
  const auto db = catalogue_of({song_of("z"), song_of("éb", "first"), song_of("ÉB", "second", "", 1)});
  EXPECT_EQ(db.song_by_uid("Éb"), &db.songs()[1]);
  EXPECT_EQ(db.song_by_uid("É"), nullptr);
}

TEST(SearchText, RetypesEveryLetterKeyBothWays) {
  const std::string qwerty = R"(qwertyuiop[]\ asdfghjkl;' zxcvbnm,./ QWERTYUIOP ASDFGHJKL ZXCVBNM 12)";
  const std::string kedmanee = R"(ๆไำพะัีรนยบลฃ ฟหกดเ้่าสวง ผปแอิืทมใฝ ๐"ฎฑธํ๊ณฯญ ฤฆฏโฌ็๋ษศ ()ฉฮฺ์? 12)";
  EXPECT_EQ(keyboard_swap(qwerty), kedmanee);
  EXPECT_EQ(keyboard_swap(kedmanee), qwerty);
  // Here ก becomes d and ? becomes M, while ข, absent from the rows above, and the Latin a stay as
  // they are.
  EXPECT_EQ(keyboard_swap("กข?a"), "dขMa");
}

TEST(SearchText, TitlesAndLyricsFoldDifferently) {
  // Titles lose Thai vowel signs and tone marks but keep punctuation; lyrics keep the vowel signs
  // and lose tone marks, punctuation, ๆ and ฯ. In the Lao row the title keeps its tone mark.
  const struct {
    const char* text;
    std::u32string_view for_titles;
    std::u32string_view for_lyrics;
  } cases[] = {
      {"Hi, 5\u00A0!", U"hi,5!", U"hi5"},
      {"a\tb\r\n\v\fc\x01", U"abc\x01", U"abc"},
      {"ก่อน กับ ๆฯ฿", U"กอนกบๆฯ฿", U"กอนกับ฿"},
      {"ກ່ໆຯ\u0ECE\u0E4E", U"ກ່ໆຯ\u0ECE", U"ກ\u0ECE"},
      {"İÀΟΣ ª²½©±🎤", U"i\u0307àοσª²½©±🎤", U"iàοσª²½"},
  };
  for (const auto& [text, for_titles, for_lyrics] : cases) {
    EXPECT_EQ(fuzzy_chars(text), for_titles) << text;
    EXPECT_EQ(search_fold_text(text), for_lyrics) << text;
  }
}

TEST(Fuzzy, TheBitParallelDistanceIsThePlainOne) {
  // The stretch sittin is two replaced letters away from kitten, and the text around it costs
  // nothing.
  EXPECT_EQ(fuzzy::substring_distance(U"kitten", U"a sitting cat"), 2u);
  EXPECT_EQ(fuzzy::substring_distance(U"abc", U""), 3u);
  RandomText random;
  for (int round = 0; round < 3000; ++round) {
    const auto text = random.text(150);
    // Three rounds in four take a mistyped piece of the text, at most 83 letters with its
    // insertions; the fourth takes an unrelated word.
    const auto word = utf8::decode(round % 4 ? random.mistyped_piece(text, 80) : random.text(70));
    ASSERT_EQ(fuzzy::Pattern(word).distance_in(packed::pack(text)),
              fuzzy::substring_distance(word, utf8::decode(text)))
        << utf8::encode(word) << " in " << text;
  }
}

// The rules of the search, with no index and no short cut.
using Rank = std::optional<std::size_t>;

std::string search_text(const Song& song) {
  return to_lower(song.id + " " + song.title + " " + song.artist);
}

// The words may be scattered over the fields, but ranks 1 to 3 need the whole query in one piece:
// hello world against the title World Hello passes the loop and gets 4. A blank query gives every
// song 0.
Rank exact_rank(const Song& song, std::string_view query) {
  const auto lowered = to_lower(trim(query));
  for (const auto word : split_whitespace(lowered)) {
    if (!contains(search_text(song), word)) return std::nullopt;
  }
  if (lowered.empty() || to_lower(song.id) == lowered) return 0;
  if (to_lower(song.title).starts_with(lowered)) return 1;
  return contains(to_lower(song.title), lowered) ? 2 : contains(to_lower(song.artist), lowered) ? 3 : 4;
}

Rank fuzzy_rank(const Song& song, std::string_view query) {
  if (fuzzy_chars(query).empty()) return std::nullopt;
  std::size_t total = 0;
  for (const auto word : split_whitespace(query)) {
    const auto token = fuzzy_chars(word);
    // Folding drops the spaces between the fields, so a word may match across the end of one and
    // the start of the next.
    const auto distance = fuzzy::substring_distance(token, fuzzy_chars(search_text(song)));
    // Up to two letters allow no error, three to five allow one, and longer words two.
    if (distance > std::min<std::size_t>(token.size() / 3, 2)) return std::nullopt;
    total += distance;
  }
  return total;
}

SearchHits ranked_by(Rank (*rank_of)(const Song&, std::string_view), const SongDb& db,
                     std::string_view query) {
  // Sorted as tuples: rank, then uid, then position, which settles songs with the same uid.
  std::vector<std::tuple<std::size_t, std::string, std::size_t>> ranked;
  for (std::size_t i = 0; i < db.songs().size(); ++i) {
    if (const auto rank = rank_of(db.songs()[i], query)) ranked.emplace_back(*rank, db.songs()[i].uid, i);
  }
  std::ranges::sort(ranked);
  SearchHits hits;
  for (const auto& [rank, uid, position] : ranked) hits.push_back(position);
  return hits;
}

TEST(Search, AgreesWithThePlainAlgorithmOnRandomCatalogues) {
  RandomText random;
  for (int catalogue = 0; catalogue < 8; ++catalogue) {
    std::vector<Song> songs(60);
    // Codes of at most two letters often come out empty or equal, which tries the order among
    // ties.
    for (auto& song : songs) song = song_of(random.text(2), random.text(20), random.text(8));
    const auto db = catalogue_of(songs);
    for (const auto& song : songs) {
      const auto query = random.mistyped_piece(search_text(song), 9);
      ASSERT_EQ(db.search_exact(query), ranked_by(exact_rank, db, query)) << query;
      ASSERT_EQ(db.search_fuzzy(query), ranked_by(fuzzy_rank, db, query)) << query;
    }
  }
}

}  // namespace
}  // namespace zov::songdb
