// Every song's folded lyrics, and a 4096-bit signature of their trigrams that spares most of them a reading.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "search/packed_text.h"
#include "zov_songdb/lyric_search.h"

namespace zov::songdb {

// The signature bit of each three characters in a row, repeats included.
using Trigrams = std::vector<std::uint16_t>;
Trigrams trigrams_of(std::string_view packed_text);

class LyricIndex {
 public:
  LyricIndex(std::span<const Song> songs, std::uint64_t revision, const LyricSearch::Reader& reader);

  // That of the catalogue whose positions these are.
  std::uint64_t revision() const { return revision_; }

  std::string_view text(std::size_t position) const {
    return blocks_[position / block_songs].texts[position % block_songs];
  }

  // How many of the trigrams the song surely lacks. Counting stops once there are more than `limit`.
  std::size_t lacking(std::size_t position, const Trigrams& trigrams, std::size_t limit) const {
    const auto& songs_with = blocks_[position / block_songs].songs_with;
    std::size_t count = 0;
    for (const auto trigram : trigrams) {
      count += ~songs_with[trigram] >> position % block_songs & 1;
      if (count > limit) break;
    }
    return count;
  }

  static constexpr std::size_t signature_bits = 4096;

 private:
  static constexpr std::size_t block_songs = 64;

  // The signatures lie crosswise, one word for each trigram, so that one read serves 64 songs.
  struct Block {
    packed::TextList texts;
    std::array<std::uint64_t, signature_bits> songs_with{};
  };

  static void fill(Block& block, std::span<const Song> songs, const LyricSearch::Reader& reader);

  std::uint64_t revision_;
  std::vector<Block> blocks_;
};

}  // namespace zov::songdb
