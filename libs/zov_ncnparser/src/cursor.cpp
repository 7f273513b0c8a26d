/*
 * Turns a cursor file's bytes into 16-bit values and decides which of them can time a song. The
 * two steps are separate: parse_cursor keeps the values as they stand, and filter_cursor_ticks
 * sets them against the song's length and against one another.
 */
#include "zov_ncnparser/cursor.h"

#include <algorithm>

#include "read_ncn_file.h"
#include "zov_base/byte_reader.h"
#include "zov_base/numeric.h"

namespace zov::ncn {

namespace {

constexpr int bar = 4 * cursor_units_per_quarter;
constexpr int leap = 4 * bar;

// The song's end plus a bar, in cursor units.
std::uint16_t highest_usable_value(const NcnMidi& midi) {
  // A song of length zero gives nothing to measure against, so no value is too high.
  if (midi.length == 0) return std::numeric_limits<std::uint16_t>::max();
  const auto end = std::uint64_t{midi.length} * cursor_units_per_quarter /
                   std::max<std::uint16_t>(midi.ticks_per_quarter, 1);
  return saturate<std::uint16_t>(end + bar);
}

// A leap is believed or not by where the value after it lies.
bool is_believable(int value, int furthest, std::optional<int> next) {
  // With furthest at bar 10, a value at bar 20 is refused when the next is at bar 11, since 11 + 4
  // falls short of 20.
  if (value > furthest + leap) return !next || *next + leap >= value;
  if (value + leap < furthest) return next && *next + leap < furthest;
  return true;
}

}  // namespace

std::vector<std::uint16_t> parse_cursor(ByteSpan bytes) {
  std::vector<std::uint16_t> values(bytes.size() / 2);
  ByteReader in(bytes);
  for (auto& value : values) value = *in.u16_le();
  return values;
}

Result<NcnCursor, NcnError> read_cursor_file(std::string_view path) {
  const auto bytes = ZOV_TRY(read_ncn_file(path));
  return NcnCursor{.values = parse_cursor(bytes), .odd_length = bytes.size() % 2 != 0};
}

std::vector<std::optional<std::uint16_t>> filter_cursor_ticks(std::span<const std::uint16_t> values,
                                                              const NcnMidi& midi) {
  const auto limit = highest_usable_value(midi);
  const auto within_song = [&](std::size_t index) -> std::optional<int> {
    if (index >= values.size() || values[index] > limit) return std::nullopt;
    return values[index];
  };

  // A rejected value stays as an empty slot, so that indices keep matching those of the input.
  std::vector<std::optional<std::uint16_t>> kept(values.size());
  std::optional<int> furthest;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const auto value = within_song(i);
    if (!value || (furthest && !is_believable(*value, *furthest, within_song(i + 1)))) continue;
    kept[i] = values[i];
    // A believed step back leaves this mark where it was; later leaps are still measured from the
    // furthest point.
    furthest = std::max(furthest.value_or(0), *value);
  }
  return kept;
}

}  // namespace zov::ncn
