// Packs bits, most significant first.
#pragma once

#include "zov_base/bytes.h"

namespace zov::mp3 {

class BitWriter {
 public:
  // The value must fit in `count` bits, and those are at most 32.
  void put_bits(std::uint32_t value, int count) {
    if (count > 32 || std::uint64_t{value} >> count != 0) [[unlikely]]
      refuse(value, count);
    held_ = held_ << count | value;
    for (held_count_ += count; held_count_ >= 8; held_count_ -= 8)
      bytes_.push_back(std::uint8_t(held_ >> (held_count_ - 8)));
  }

  // The last byte is filled with zeros.
  Bytes finish() &&;

 private:
  [[noreturn]] static void refuse(std::uint32_t value, int count);

  Bytes bytes_;
  std::uint64_t held_ = 0;
  int held_count_ = 0;
};

}  // namespace zov::mp3
