// The checked reader through which all bytes from outside are read.
#pragma once

#include <bit>
#include <concepts>

#include "zov_base/bytes.h"
#include "zov_base/result.h"

namespace zov {

// A read past the end fails with the reader's `cut_short` text and consumes nothing.
class ByteReader {
 public:
  // Keeps a view of the data and the pointer to the text, so both must outlive the reader.
  explicit ByteReader(ByteSpan data, const char* cut_short = "the file is cut short")
      : data_(data), cut_short_(cut_short) {}

  std::size_t position() const { return position_; }
  // Cannot wrap below zero, as position_ moves only in bytes(), by a count already checked.
  std::size_t remaining() const { return data_.size() - position_; }
  bool at_end() const { return remaining() == 0; }
  ByteSpan rest() const { return data_.subspan(position_); }
  // Consumes nothing, and is simply false when fewer bytes are left than the text has.
  bool next_is(std::string_view text) const { return text_of(rest()).starts_with(text); }

  // The count is compared with what is left, not added to the position, so a huge 64-bit count
  // from a damaged file cannot overflow the check. The span returned points into the reader's data
  // and is no copy.
  Result<ByteSpan> bytes(std::uint64_t count) {
    if (count > remaining()) [[unlikely]]
      return fail(cut_short_);
    const auto taken = data_.subspan(position_, count);
    position_ += count;
    return taken;
  }
  // For formats that put up with a cut-off end: as many of `count` bytes as are left.
  ByteSpan bytes_up_to(std::uint64_t count) { return *bytes(count < remaining() ? count : remaining()); }
  Result<std::string_view> text(std::uint64_t count) { return text_of(ZOV_TRY(bytes(count))); }
  Result<std::string_view> tag() { return text(4); }
  Result<> skip(std::uint64_t count) {
    ZOV_TRY(bytes(count));
    return {};
  }

  Result<std::uint8_t> u8() { return le<std::uint8_t>(); }
  Result<std::int8_t> i8() { return le<std::int8_t>(); }
  Result<std::uint16_t> u16_le() { return le<std::uint16_t>(); }
  Result<std::int16_t> i16_le() { return le<std::int16_t>(); }
  Result<std::uint32_t> u32_le() { return le<std::uint32_t>(); }
  Result<std::int32_t> i32_le() { return le<std::int32_t>(); }
  Result<std::uint64_t> u64_le() { return le<std::uint64_t>(); }
  Result<float> f32_le() { return std::bit_cast<float>(ZOV_TRY(u32_le())); }
  Result<std::uint16_t> u16_be() { return be<std::uint16_t>(); }
  Result<std::uint32_t> u32_be() { return be<std::uint32_t>(); }

 private:
  template <std::integral T>
  Result<T> le() {
    const auto raw = ZOV_TRY(bytes(sizeof(T)));
    std::uint64_t value = 0;
    // Each byte is widened before the shift, since shifting a promoted int by 32 or more would be
    // undefined for the 64-bit reads. Bytes 01 02 give 0x0201.
    for (std::size_t i = 0; i < sizeof(T); ++i) value |= std::uint64_t{raw[i]} << (8 * i);
    return static_cast<T>(value);
  }

  template <std::integral T>
  Result<T> be() {
    const auto raw = ZOV_TRY(bytes(sizeof(T)));
    std::uint64_t value = 0;
    // Earlier bytes move up as later ones arrive: 01 02 gives 0x0102. The final cast turns the bit
    // pattern into T.
    for (const auto byte : raw) value = value << 8 | byte;
    return static_cast<T>(value);
  }

  ByteSpan data_;
  std::size_t position_ = 0;
  const char* cut_short_;
};

}  // namespace zov
