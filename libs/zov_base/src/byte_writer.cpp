/*
 * Appends raw bytes or zeros to one growing buffer and overwrites four bytes already in it.
 */
#include "zov_base/byte_writer.h"

#include "zov_base/panic.h"

namespace zov {

ByteWriter& ByteWriter::bytes(ByteSpan bytes) {
  data_.insert(data_.end(), bytes.begin(), bytes.end());
  return *this;
}

ByteWriter& ByteWriter::zeros(std::size_t count) {
  data_.resize(data_.size() + count);
  return *this;
}

void ByteWriter::patch_u32_le(std::size_t at, std::uint32_t value) {
  ensure(at + 4 <= data_.size(), "a patch lies outside the written bytes");
  // Lowest byte first on any host: 0x01020304 is stored as 04 03 02 01.
  for (int i = 0; i < 4; ++i) data_[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

}  // namespace zov
