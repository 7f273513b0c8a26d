// The first member of a gzip file, decompressed as it is read; its CRC-32 and length are checked at its end.
#pragma once

#include <memory>
#include <string>

#include "zov_base/file.h"
#include "zov_base/result.h"

namespace zov::patch {

class GzipReader {
 public:
  explicit GzipReader(File file);
  ~GzipReader();
  GzipReader(GzipReader&&) noexcept;

  // Fills as much of the buffer as the stream has left, and tells how much that was: less only at its end.
  // A stream that stops short of its trailer fails with `unexpected_end()`.
  Result<std::size_t> read(std::span<std::uint8_t> buffer);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// The reason for a stream that ends before it should, in the host's language.
std::string unexpected_end();

}  // namespace zov::patch
