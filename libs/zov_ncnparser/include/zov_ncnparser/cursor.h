// The cursor file of an NCN song: when each lyric byte, and each line's end, is sung.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "zov_ncnparser/midi.h"

namespace zov::ncn {

inline constexpr std::uint32_t cursor_units_per_quarter = 24;

struct NcnCursor {
  std::vector<std::uint16_t> values;
  bool odd_length = false;  // the file's last byte was left over
};

std::vector<std::uint16_t> parse_cursor(ByteSpan bytes);
Result<NcnCursor, NcnError> read_cursor_file(std::string_view path);

// One entry for each value: nothing for one past the song's end or for a lone leap, else the value.
std::vector<std::optional<std::uint16_t>> filter_cursor_ticks(std::span<const std::uint16_t> values,
                                                              const NcnMidi& midi);

}  // namespace zov::ncn
