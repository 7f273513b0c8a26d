/*
 * Builds the lyric index by folding each song's text and marking its trigrams in blocks of 64
 * songs. Blocks are filled in parallel, and each is written by one thread only, so no locks are
 * needed.
 */
#include "lyrics/lyric_index.h"

#include <algorithm>

#include "search/folding.h"
#include "zov_base/thread.h"

namespace zov::songdb {
namespace {

// FNV-1a over whole code points, with the high bits stirred into the low ones.
constexpr std::uint16_t trigram_bit(std::u32string_view three) {
  constexpr std::uint64_t fnv_offset_basis = 14695981039346656037u;
  constexpr std::uint64_t fnv_prime = 1099511628211u;
  auto hash = fnv_offset_basis;
  for (const auto code : three) hash = (hash ^ code) * fnv_prime;
  return (hash ^ hash >> 29) % LyricIndex::signature_bits;
}

// A song may well be playing: half of the processors are left to it.
std::size_t indexing_threads() {
  return std::max<std::size_t>(processor_count() / 2, 1);
}

}  // namespace

Trigrams trigrams_of(std::string_view packed_text) {
  const auto codes = packed::unpack(packed_text);
  Trigrams trigrams;
  // Five characters give three trigrams, and fewer than three give none.
  for (std::u32string_view rest = codes; rest.size() >= 3; rest.remove_prefix(1)) {
    trigrams.push_back(trigram_bit(rest.substr(0, 3)));
  }
  return trigrams;
}

LyricIndex::LyricIndex(std::span<const Song> songs, std::uint64_t revision, const LyricSearch::Reader& reader)
    : revision_(revision), blocks_((songs.size() + block_songs - 1) / block_songs) {
  parallel_for(blocks_.size(), indexing_threads(), [&](std::size_t block) {
    // 130 songs make three blocks, of 64, 64 and 2 songs. Only the last may be short.
    const auto rest = songs.subspan(block * block_songs);
    fill(blocks_[block], rest.first(std::min(rest.size(), block_songs)), reader);
  });
}

void LyricIndex::fill(Block& block, std::span<const Song> songs, const LyricSearch::Reader& reader) {
  for (std::size_t i = 0; i < songs.size(); ++i) {
    const auto key = packed_lyric_key(reader(songs[i]));
    // Even an empty text is stored, because a song's place in the block finds both its text and
    // its bit. Skipping one would shift all that follow.
    block.texts.push_back(key);
    for (const auto trigram : trigrams_of(key)) block.songs_with[trigram] |= std::uint64_t{1} << i;
  }
  block.texts.shrink_to_fit();
}

}  // namespace zov::songdb
