// SHA-256 of FIPS 180-4, streamed: the digest that a downloaded file must match.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "zov_base/bytes.h"
#include "zov_base/result.h"

namespace zov::update {

class Sha256 {
 public:
  Sha256();
  void update(ByteSpan bytes);
  // 64 lower-case hex digits. The state is spent.
  std::string finish();

  // The block function on the hash words and one 64-byte block: through the processor's SHA instructions
  // where it has them, else in plain code. Both give the same words.
  static void compress(std::array<std::uint32_t, 8>& hash, const std::uint8_t* block);
  static void compress_portably(std::array<std::uint32_t, 8>& hash, const std::uint8_t* block);

 private:
  std::array<std::uint32_t, 8> hash_;
  std::array<std::uint8_t, 64> pending_{};
  std::size_t pending_size_ = 0;
  std::uint64_t total_ = 0;  // bytes
};

std::string sha256_of(ByteSpan bytes);
// Read through one buffer of 1 MiB.
Result<std::string> file_sha256(std::string_view path);

// Appends each word as 8 lower-case hex digits, the high digit first.
void hex_append_words(std::string& text, std::span<const std::uint32_t> words);

}  // namespace zov::update
