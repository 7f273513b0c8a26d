// Ed25519 signatures in the strict form: S below the group order, no small-order key or R.
#pragma once

#include <optional>
#include <string_view>

#include "zov_base/bytes.h"

namespace zov::update {

// Two digits a byte, the high one first; either case. Nothing for any other character or an odd length.
std::optional<Bytes> decode_hex(std::string_view text);

// Both in hex, surrounding white space allowed. False for anything malformed.
bool verify_signature(std::string_view public_key, ByteSpan message, std::string_view signature);

}  // namespace zov::update
