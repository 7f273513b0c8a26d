// What a recording is written as.
#pragma once

#include <cstdint>
#include <string_view>

namespace zov::record {

enum class Format : std::uint8_t { mp3, wav, flac };

// "mp3", "wav" or "flac".
std::string_view extension(Format format);

}  // namespace zov::record
