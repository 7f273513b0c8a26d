#include "zov_ncnparser/lyrics.h"

#include <algorithm>

#include "read_ncn_file.h"
#include "zov_base/text.h"
#include "zov_base/unicode.h"
#include "zov_base/utf8.h"
#include "zov_base/windows874.h"

namespace zov::ncn {

namespace {

constexpr std::size_t title_line = 0;
constexpr std::size_t artist_line = 1;
constexpr std::size_t key_line = 2;
constexpr std::size_t first_lyric_line = 4;

bool has_thai_letter(std::string_view text) {
  while (!text.empty()) {
    if (const char32_t c = utf8::take(text); c >= U'\u0E00' && c <= U'\u0E7F') return true;
  }
  return false;
}

// Unlike split_lines, this also takes the carriage return off a last line that has no line feed.
std::vector<std::string_view> lines_of(ByteSpan bytes) {
  auto lines = split(text_of(bytes), '\n');
  for (auto& line : lines) {
    if (line.ends_with('\r')) line.remove_suffix(1);
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

}  // namespace

std::string decode_lyrics_text(ByteSpan line) {
  // ASCII reads the same either way.
  const auto text = text_of(line);
  if (utf8::is_valid(text) && has_thai_letter(text)) return std::string(text);
  return windows874::decode(line, utf8::replacement);
}

NcnLyrics parse_lyrics(ByteSpan bytes) {
  const auto lines = lines_of(bytes);
  const auto heading = [&](std::size_t index) {
    if (index >= lines.size()) return std::string();
    auto text = decode_lyrics_text(bytes_of(lines[index]));
    // Nearly always there is nothing to trim, and the text is kept as it came.
    if (const auto trimmed = trim(text); trimmed.size() != text.size()) return std::string(trimmed);
    return text;
  };

  NcnLyrics lyrics{.title = heading(title_line), .artist = heading(artist_line)};
  if (auto key = heading(key_line); !key.empty()) lyrics.key = std::move(key);
  for (auto index = first_lyric_line; index < lines.size(); ++index) {
    const auto raw = bytes_of(lines[index]);
    lyrics.lines.push_back({.raw = to_bytes(raw), .text = windows874::decode(raw, utf8::replacement)});
  }
  return lyrics;
}

Result<NcnLyrics, NcnError> read_lyrics_file(std::string_view path) {
  const auto bytes =
      ZOV_TRY(read_file_start(path, largest_lyrics_file + 1).map_error([&](const Error& cause) {
        return NcnError::io(path, cause);
      }));
  if (bytes.size() > largest_lyrics_file)
    return fail_with(NcnError::too_large(path, "lyrics", largest_lyrics_file));
  return parse_lyrics(bytes);
}

Result<NcnLyrics, NcnError> read_lyrics_heading(std::string_view path) {
  const auto io = [&](const Error& cause) { return NcnError::io(path, cause); };
  // The heading's three lines nearly always lie in the file's first bytes; a longer one is read whole.
  constexpr std::uint64_t heading_bytes = 512;
  auto bytes = ZOV_TRY(read_file_start(path, heading_bytes).map_error(io));
  // A file that would be refused when its song is sung is refused here too, by its size alone, which a file
  // shorter than the heading's bytes need not be asked for.
  if (bytes.size() == heading_bytes) {
    const auto info = ZOV_TRY(file_info(path).map_error(io));
    if (info.size > largest_lyrics_file)
      return fail_with(NcnError::too_large(path, "lyrics", largest_lyrics_file));
  }
  const auto heading_end = [&] {
    std::size_t line = 0;
    return std::ranges::find_if(bytes, [&](auto byte) { return byte == '\n' && line++ == key_line; });
  };
  auto end = heading_end();
  if (end == bytes.end() && bytes.size() == heading_bytes) {
    bytes = ZOV_TRY(read_ncn_file(path));
    end = heading_end();
  }
  return parse_lyrics({bytes.begin(), end});
}

}  // namespace zov::ncn
