// The lyrics file of an NCN song: title, artist, key, an unused line, and then the words.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "zov_base/bytes.h"
#include "zov_ncnparser/error.h"

namespace zov::ncn {

struct NcnLyricLine {
  Bytes raw;  // Windows-874; the cursor file has one value for each of these bytes
  std::string text;

  bool operator==(const NcnLyricLine&) const = default;
};

struct NcnLyrics {
  std::string title;
  std::string artist;
  std::optional<std::string> key;
  std::vector<NcnLyricLine> lines;

  bool operator==(const NcnLyrics&) const = default;
};

// A song's words take a few kilobytes. Each character costs some fifty bytes once timed, so a file far
// larger than that, damaged or not a song's, is refused before it can take the machine's memory.
inline constexpr std::uint64_t largest_lyrics_file = std::uint64_t{1} << 20;

NcnLyrics parse_lyrics(ByteSpan bytes);
// Fails as `too_large` for a file above `largest_lyrics_file`.
Result<NcnLyrics, NcnError> read_lyrics_file(std::string_view path);
// Title, artist and key alone: a scan has no use for the words. Fails as `read_lyrics_file` does for a file
// above `largest_lyrics_file`.
Result<NcnLyrics, NcnError> read_lyrics_heading(std::string_view path);

// A heading line is UTF-8 when it is valid as such and is ASCII or has a Thai letter; else Windows-874.
std::string decode_lyrics_text(ByteSpan line);

}  // namespace zov::ncn
