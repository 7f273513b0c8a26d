/*
 * Completes the last byte and reports values that do not fit.
 */
#include "stream/bit_writer.h"

#include <fmt/core.h>

#include "zov_base/panic.h"

namespace zov::mp3 {

Bytes BitWriter::finish() && {
  // Three held bits take five zeros; none held takes none.
  put_bits(0, (8 - held_count_) % 8);
  return std::move(bytes_);
}

void BitWriter::refuse(std::uint32_t value, int count) {
  if (count > 32) panic(fmt::format("cannot write {} bits at once", count));
  panic(fmt::format("value {:#x} does not fit in {} bits", value, count));
}

}  // namespace zov::mp3
