/*
 * Decodes a hex key and signature and has libsodium check the signature over a message. Malformed
 * text, a wrong length and a failed start of the library all give the same false as a signature
 * that does not match.
 */
#include "update/signature.h"

#include <sodium.h>

#include "zov_base/text.h"
#include "zov_base/unicode.h"

namespace zov::update {
namespace {

std::optional<int> digit_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

std::optional<Bytes> decode_exactly(std::string_view text, std::size_t size) {
  text = trim(text);
  // Tested before decoding, so text of the wrong length costs no allocation.
  if (text.size() != 2 * size) return std::nullopt;
  auto bytes = decode_hex(text);
  if (!bytes || bytes->size() != size) return std::nullopt;
  return bytes;
}

}  // namespace

std::optional<Bytes> decode_hex(std::string_view text) {
  if (text.size() % 2 != 0) return std::nullopt;
  Bytes bytes;
  bytes.reserve(text.size() / 2);
  for (std::size_t i = 0; i < text.size(); i += 2) {
    const auto high = digit_value(text[i]);
    const auto low = digit_value(text[i + 1]);
    if (!high || !low) return std::nullopt;
    // For "4f" this is 4 << 4 | 15, or 79.
    bytes.push_back(static_cast<std::uint8_t>(*high << 4 | *low));
  }
  return bytes;
}

bool verify_signature(std::string_view public_key, ByteSpan message, std::string_view signature) {
  // The library reads fixed counts through bare pointers, so both lengths, 64 and 32 bytes, must
  // be exact before the call.
  const auto signature_bytes = decode_exactly(signature, crypto_sign_BYTES);
  const auto key = decode_exactly(public_key, crypto_sign_PUBLICKEYBYTES);
  // sodium_init may be called repeatedly; it returns 1 when already done, and only a negative
  // value is failure.
  if (!signature_bytes || !key || sodium_init() < 0) return false;
  // The verification refuses a non-canonical S, and a key or R of small order.
  return crypto_sign_ed25519_verify_detached(signature_bytes->data(), message.data(), message.size(),
                                             key->data()) == 0;
}

}  // namespace zov::update
