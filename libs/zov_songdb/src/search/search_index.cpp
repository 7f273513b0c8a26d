/*
 * Builds one entry per song, in uid order, and answers both kinds of search by a single pass over
 * the entries. Each pass tests the letter sets first and reads the text only of entries that
 * survive, then files the song's catalogue position under a rank. The parallel lists must grow
 * together, because entry i in each of them belongs to the song at by_uid_[i].
 */
#include "search/search_index.h"

#include <algorithm>
#include <numeric>

#include "search/folding.h"
#include "search/ranked_hits.h"

namespace zov::songdb {
namespace {

// Two letters must match exactly, three to five may have one error, six or more two. There are
// always fewer errors than letters, so no piece of a word comes out empty.
constexpr std::size_t allowed_errors(std::size_t word_length) {
  return word_length < 3 ? 0 : word_length < 6 ? 1 : 2;
}

// One word of a fuzzy query with what its tests need, prepared once per search and not once per
// song.
struct FuzzyToken {
  FuzzyToken(std::string_view packed_word, const std::u32string& word)
      : allowed(allowed_errors(word.size())),
        letters(packed_word),
        pieces(fuzzy::pieces_of(word, allowed)),
        pattern(word) {
    for (const auto& piece : pieces) piece_letters.emplace_back(piece);
  }

  // Has to be declared before `pieces`: members are initialised in this order, and `pieces` is cut
  // according to it.
  std::size_t allowed;
  // Three tests, each dearer and sharper than the one before.
  fuzzy::LetterSet letters;
  std::vector<std::string> pieces;
  std::vector<fuzzy::LetterSet> piece_letters;  // so that a piece is looked for only where it can be
  fuzzy::Pattern pattern;
};

std::vector<FuzzyToken> fuzzy_tokens(std::string_view query) {
  std::vector<FuzzyToken> tokens;
  for (const auto& word : folded_words(query, packed_fuzzy)) tokens.emplace_back(word, packed::unpack(word));
  return tokens;
}

// May pass a text that does not match, but does not turn away one that does. Every token takes the
// letter test before any piece is looked for, so one hopeless word saves all the byte searches.
bool could_match(std::span<const FuzzyToken> tokens, fuzzy::LetterSet letters, std::string_view text) {
  const auto has_letters = [&](const FuzzyToken& token) {
    return token.letters.could_occur_in(letters, token.allowed);
  };
  const auto has_piece = [&](const FuzzyToken& token) {
    for (std::size_t i = 0; i < token.pieces.size(); ++i) {
      if (token.piece_letters[i].could_occur_in(letters, 0) && packed::contains(text, token.pieces[i]))
        return true;
    }
    return false;
  };
  return std::ranges::all_of(tokens, has_letters) && std::ranges::all_of(tokens, has_piece);
}

// Nothing when a token is further from the text than it may be.
std::optional<std::size_t> total_distance(std::span<const FuzzyToken> tokens, std::string_view text) {
  std::size_t total = 0;
  for (const auto& token : tokens) {
    const auto distance = token.pattern.distance_in(text);
    // The limit holds for each word alone: errors left over from one word can't be spent on
    // another.
    if (distance > token.allowed) return std::nullopt;
    total += distance;
  }
  return total;
}

}  // namespace

SearchIndex::SearchIndex(std::span<const Song> songs) : by_uid_(songs.size()) {
  std::iota(by_uid_.begin(), by_uid_.end(), 0);
  const auto uid_at = [&](std::size_t position) -> const auto& { return songs[position].uid; };
  // The sort is stable so that songs sharing a uid keep their catalogue order, as by_uid()
  // promises.
  if (!std::ranges::is_sorted(by_uid_, {}, uid_at)) std::ranges::stable_sort(by_uid_, {}, uid_at);
  field_starts_.reserve(songs.size());
  search_letters_.reserve(songs.size());
  fuzzy_letters_.reserve(songs.size());
  // A Thai letter packs into a third of its bytes and ASCII into all of them: half is a fair first guess.
  std::size_t utf8_bytes = 0;
  // The 2 stands for the spaces that add() puts before title and artist.
  for (const auto& song : songs) utf8_bytes += song.id.size() + song.title.size() + song.artist.size() + 2;
  search_texts_.reserve(songs.size(), utf8_bytes / 2);
  fuzzy_texts_.reserve(songs.size(), utf8_bytes / 2);
  // Made again for each song in the same memory.
  std::string text;
  std::string fuzzy_text;
  for (const auto position : by_uid_) add(songs[position], text, fuzzy_text);
}

void SearchIndex::add(const Song& song, std::string& text, std::string& fuzzy_text) {
  text.clear();
  append_packed_lower(text, song.id);
  const auto append_field = [&](std::string_view field) {
    const auto start = text.append(" ").size();
    append_packed_lower(text, field);
    return static_cast<std::uint32_t>(start);
  };
  // Braces evaluate from left to right, so the title is appended before the artist. Code "A12",
  // title "Moon" and artist "Sol" give "a12 moon sol" with starts 4 and 9.
  field_starts_.push_back({.title = append_field(song.title), .artist = append_field(song.artist)});

  // One walk gives both sets of letters and the text without its spaces and signs.
  fuzzy_text.clear();
  fuzzy::LetterSet letters;
  fuzzy::LetterSet fuzzy_letters;
  for (std::string_view rest = text; !rest.empty();) {
    const auto code = packed::take(rest);
    letters.add(code);
    if (!counts_in_titles(code)) continue;
    // With the spaces gone the fields touch, so a fuzzy word can also match across the boundary
    // between two of them.
    packed::append(fuzzy_text, code);
    fuzzy_letters.add(code);
  }
  search_texts_.push_back(text);
  search_letters_.push_back(letters);
  fuzzy_texts_.push_back(fuzzy_text);
  fuzzy_letters_.push_back(fuzzy_letters);
}

// Expects an entry already known to hold all the words, and tries the ranks from best to worst. In
// "a12 moon sol", "a12" is whole_code, "moon" title_start, "oon" in_title, "sol" in_artist, and
// "moon sol" scattered, since it spans two fields.
SearchIndex::Match SearchIndex::match_of(std::size_t entry, std::string_view query) const {
  const auto text = search_texts_[entry];
  const auto starts = field_starts_[entry];
  // The last 1 taken off is the space before the artist.
  const auto title = text.substr(starts.title, starts.artist - starts.title - 1);
  if (text.substr(0, starts.title - 1) == query) return Match::whole_code;
  if (const auto at = title.find(query); at != title.npos)
    return at == 0 ? Match::title_start : Match::in_title;
  return packed::contains(text.substr(starts.artist), query) ? Match::in_artist : Match::scattered;
}

// The separate words decide whether a song is a hit; the query as one phrase decides only its
// rank.
SearchHits SearchIndex::find_exact(std::string_view query) const {
  const auto whole = packed_lower(query);
  const auto words = folded_words(query, packed_lower);
  std::string all_letters;
  for (const auto& word : words) all_letters += word;
  const fuzzy::LetterSet wanted(all_letters);
  RankedHits hits;
  for (std::size_t entry = 0; entry < by_uid_.size(); ++entry) {
    if (!wanted.could_occur_in(search_letters_[entry], 0)) continue;
    if (!packed::contains_all(search_texts_[entry], words)) continue;
    // The enum's order is the ranking, so moving a value in Match reorders the results.
    hits.add(static_cast<std::size_t>(match_of(entry, whole)), by_uid_[entry]);
  }
  return hits.best_first();
}

SearchHits SearchIndex::find_fuzzy(std::string_view query) const {
  const auto tokens = fuzzy_tokens(query);
  // Without this, a query of nothing but dropped signs would match every song at distance 0.
  if (tokens.empty()) return {};
  RankedHits hits;
  for (std::size_t entry = 0; entry < by_uid_.size(); ++entry) {
    const auto text = fuzzy_texts_[entry];
    if (!could_match(tokens, fuzzy_letters_[entry], text)) continue;
    // The rank is the sum of errors, at most two per word, so the list of ranks stays short.
    if (const auto total = total_distance(tokens, text)) hits.add(*total, by_uid_[entry]);
  }
  return hits.best_first();
}

}  // namespace zov::songdb
