// SipHash-1-3 and SipHash-2-4: a keyed 64-bit hash that tells reports apart.
#pragma once

#include <cstdint>

#include "zov_base/bytes.h"

namespace zov::report {

struct SipKey {
  std::uint64_t k0 = 0;
  std::uint64_t k1 = 0;
};

// Rounds per block and at the end: 1 and 3 for the fast form, 2 and 4 for the one of the paper.
template <int BlockRounds, int FinalRounds>
class SipHasher {
 public:
  explicit SipHasher(SipKey key = {});
  void add(ByteSpan bytes);
  std::uint64_t finish() const;

 private:
  void block(std::uint64_t m);

  std::uint64_t v_[4];
  std::uint64_t tail_ = 0;  // the bytes of an unfinished block, little-endian
  std::uint64_t length_ = 0;
};

using SipHash13 = SipHasher<1, 3>;
using SipHash24 = SipHasher<2, 4>;

}  // namespace zov::report
