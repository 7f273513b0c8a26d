// Builds the bytes of a file in memory.
#pragma once

#include <bit>
#include <utility>

#include "zov_base/bytes.h"

namespace zov {

// Most calls return the writer itself so that they can be chained; fields are appended in call
// order, with no alignment or padding between them.
class ByteWriter {
 public:
  ByteWriter& bytes(ByteSpan bytes);
  ByteWriter& text(std::string_view text) { return bytes(bytes_of(text)); }
  ByteWriter& zeros(std::size_t count);

  ByteWriter& u8(std::uint8_t value) { return le(value, 1); }
  ByteWriter& u16_le(std::uint16_t value) { return le(value, 2); }
  ByteWriter& i16_le(std::int16_t value) { return u16_le(static_cast<std::uint16_t>(value)); }
  ByteWriter& u32_le(std::uint32_t value) { return le(value, 4); }
  ByteWriter& i32_le(std::int32_t value) { return u32_le(static_cast<std::uint32_t>(value)); }
  ByteWriter& u64_le(std::uint64_t value) { return le(value, 8); }
  ByteWriter& f32_le(float value) { return u32_le(std::bit_cast<std::uint32_t>(value)); }
  ByteWriter& u16_be(std::uint16_t value) { return be(value, 2); }
  // Writes the low three bytes; the top byte of the value is dropped.
  ByteWriter& u24_be(std::uint32_t value) { return be(value, 3); }
  ByteWriter& u32_be(std::uint32_t value) { return be(value, 4); }

  // Fills in a size that was not known when its place was written.
  void patch_u32_le(std::size_t at, std::uint32_t value);

  void reserve(std::size_t size) { data_.reserve(size); }
  std::size_t size() const { return data_.size(); }
  // Valid only until the next append, which may move the buffer.
  ByteSpan view() const { return data_; }
  // Moves the buffer out without a copy and leaves the writer empty, ready to be used again.
  Bytes take() { return std::exchange(data_, {}); }

 private:
  // Shifts the value instead of copying its memory, so the result does not depend on the machine's
  // byte order. 0x0102 in two bytes becomes 02 01.
  ByteWriter& le(std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i) data_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    return *this;
  }
  ByteWriter& be(std::uint64_t value, int size) {
    // Counts down to send the highest byte first, 0x0102 as 01 02. The index must be signed for
    // the loop to end.
    for (int i = size - 1; i >= 0; --i) data_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    return *this;
  }

  Bytes data_;
};

}  // namespace zov
