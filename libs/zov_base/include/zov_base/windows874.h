// Windows-874, the Thai code page of old lyrics files.
#pragma once

#include <optional>
#include <string>

#include "zov_base/bytes.h"

namespace zov::windows874 {

// Nothing for the bytes that the code page leaves undefined.
std::optional<char32_t> to_unicode(std::uint8_t byte);
std::optional<std::uint8_t> from_unicode(char32_t code);

// UTF-8 with `fallback` ('?' or U+FFFD, as the format asks) for each undefined byte.
std::string decode(ByteSpan bytes, char32_t fallback);
// "?" stands for each character that the code page lacks.
Bytes encode(std::string_view text);

}  // namespace zov::windows874
