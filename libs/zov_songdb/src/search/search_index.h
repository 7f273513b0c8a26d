// Code, title and artist of every song, lowered and folded once. The texts lie in the order of their uids,
// which is the order of hits of equal rank, so a search reads straight through and never sorts.
#pragma once

#include <span>
#include <vector>

#include "search/fuzzy.h"
#include "search/packed_text.h"
#include "zov_songdb/song_db.h"

namespace zov::songdb {

class SearchIndex {
 public:
  explicit SearchIndex(std::span<const Song> songs);

  // Every song; those with the same uid stay in catalogue order.
  const SearchHits& by_uid() const { return by_uid_; }

  // The songs that hold every word of a trimmed query that is not empty.
  SearchHits find_exact(std::string_view query) const;
  // The songs that hold every word but for a few typing errors, those with the fewest first.
  SearchHits find_fuzzy(std::string_view query) const;

 private:
  enum class Match { whole_code, title_start, in_title, in_artist, scattered };

  // Where the two fields begin in "code title artist".
  struct FieldStarts {
    std::uint32_t title;
    std::uint32_t artist;
  };

  void add(const Song& song, std::string& text, std::string& fuzzy_text);
  Match match_of(std::size_t entry, std::string_view query) const;

  SearchHits by_uid_;
  packed::TextList search_texts_;
  std::vector<fuzzy::LetterSet> search_letters_;  // rule most texts out before they are read
  std::vector<FieldStarts> field_starts_;
  packed::TextList fuzzy_texts_;
  std::vector<fuzzy::LetterSet> fuzzy_letters_;
};

}  // namespace zov::songdb
