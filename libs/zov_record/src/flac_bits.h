// Packs bits most significant first, as FLAC frames want them, with the two checksums of the format.
#pragma once

#include <cstdint>

#include "zov_base/bytes.h"

namespace zov::record {

class FlacBits {
 public:
  // The low `count` bits of `value`, `count` at most 32.
  void put(std::uint32_t value, int count) {
    held_ = held_ << count | (value & mask(count));
    held_count_ += count;
    while (held_count_ >= 8) {
      held_count_ -= 8;
      bytes_.push_back(static_cast<std::uint8_t>(held_ >> held_count_));
    }
  }
  void put_signed(std::int32_t value, int count) { put(static_cast<std::uint32_t>(value), count); }
  // `count` zeros and a one.
  void put_unary(std::uint32_t count) {
    for (; count >= 24; count -= 24) put(0, 24);
    put(1, static_cast<int>(count) + 1);
  }
  void pad_to_byte() {
    if (held_count_ > 0) put(0, 8 - held_count_);
  }

  const Bytes& bytes() const { return bytes_; }  // whole bytes only
  Bytes take() { return std::move(bytes_); }

 private:
  static std::uint64_t mask(int count) { return (std::uint64_t{1} << count) - 1; }

  Bytes bytes_;
  std::uint64_t held_ = 0;
  int held_count_ = 0;
};

// x^8 + x^2 + x + 1, from 0.
std::uint8_t flac_crc8(ByteSpan bytes);
// x^16 + x^15 + x^2 + 1, from 0.
std::uint16_t flac_crc16(ByteSpan bytes);

}  // namespace zov::record
