/*
 * Computes SipHash over bytes that may arrive in pieces. `add` gathers them into 64-bit
 * little-endian blocks and mixes each full one into four words of state, and `finish` closes a
 * copy of that state and folds it into one number.
 */
#include "report/siphash.h"

#include <bit>
#include <utility>

namespace zov::report {
namespace {

// Each step uses values the steps before it have just changed, so neither their order nor the
// rotation counts can be altered without giving another hash.
void round(std::uint64_t (&v)[4]) {
  v[0] += v[1];
  v[1] = std::rotl(v[1], 13) ^ v[0];
  v[0] = std::rotl(v[0], 32);
  v[2] += v[3];
  v[3] = std::rotl(v[3], 16) ^ v[2];
  v[0] += v[3];
  v[3] = std::rotl(v[3], 21) ^ v[0];
  v[2] += v[1];
  v[1] = std::rotl(v[1], 17) ^ v[2];
  v[2] = std::rotl(v[2], 32);
}

}  // namespace

template <int BlockRounds, int FinalRounds>
SipHasher<BlockRounds, FinalRounds>::SipHasher(SipKey key)
    : v_{key.k0 ^ 0x736f6d6570736575, key.k1 ^ 0x646f72616e646f6d, key.k0 ^ 0x6c7967656e657261,
         key.k1 ^ 0x7465646279746573} {}

template <int BlockRounds, int FinalRounds>
void SipHasher<BlockRounds, FinalRounds>::block(std::uint64_t m) {
  v_[3] ^= m;
  for (int i = 0; i < BlockRounds; ++i) round(v_);
  v_[0] ^= m;
}

template <int BlockRounds, int FinalRounds>
void SipHasher<BlockRounds, FinalRounds>::add(ByteSpan bytes) {
  for (const std::uint8_t byte : bytes) {
    const unsigned filled = length_ % 8;
    // With three bytes already held, the next is shifted by 24 bits. How the input is split
    // between calls does not change the result.
    tail_ |= std::uint64_t{byte} << (8 * filled);
    ++length_;
    if (filled == 7) block(std::exchange(tail_, 0));
  }
}

template <int BlockRounds, int FinalRounds>
std::uint64_t SipHasher<BlockRounds, FinalRounds>::finish() const {
  // Working on a copy leaves the hasher as it was, so more bytes may be added afterwards.
  auto copy = *this;
  // At most seven bytes wait in the tail, so the top byte is free for the length modulo 256. After
  // 10 bytes the block holds two bytes of data and a 10 at the top.
  copy.block(copy.tail_ | (length_ << 56));
  copy.v_[2] ^= 0xff;
  for (int i = 0; i < FinalRounds; ++i) round(copy.v_);
  return copy.v_[0] ^ copy.v_[1] ^ copy.v_[2] ^ copy.v_[3];
}

// The members are defined in this source file, so other round counts would not link without a line
// here.
template class SipHasher<1, 3>;
template class SipHasher<2, 4>;

}  // namespace zov::report
