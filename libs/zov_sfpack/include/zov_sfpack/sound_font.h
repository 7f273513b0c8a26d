// The chunk list of a SoundFont 2 or 3 file: where it keeps its name, its samples and its tables. The
// player's reader and the converter both check a file through it, so that the converter keeps no bank that
// the player would refuse, and neither reads a sample of a file whose tables are missing.
#pragma once

#include <optional>

#include "zov_base/bytes.h"
#include "zov_base/result.h"

namespace zov::sfpack {

// Bytes of one record of the tables that a preset needs, as the SoundFont standard stores them.
inline constexpr std::size_t preset_record = 38;
inline constexpr std::size_t instrument_record = 22;
inline constexpr std::size_t sample_record = 46;

// Each table is the first of its kind in the last "pdta" list; only those of modulators may be missing.
struct SoundFontChunks {
  ByteSpan name;       // as stored, up to its first zero byte or not
  ByteSpan words;      // 16-bit samples, or the streams of compressed ones
  ByteSpan low_bytes;  // of 24-bit samples
  ByteSpan presets;
  ByteSpan preset_bags;
  ByteSpan preset_generators;
  std::optional<ByteSpan> preset_modulators;
  ByteSpan instruments;
  ByteSpan instrument_bags;
  ByteSpan instrument_generators;
  std::optional<ByteSpan> instrument_modulators;
  ByteSpan samples;
};

// Fails when the file is no SoundFont, lacks one of the seven tables that every SoundFont has, or has too
// few records to make a preset. Nothing is read of the samples, and nothing is allocated, however many
// chunks a damaged file holds.
Result<SoundFontChunks> read_chunk_list(ByteSpan file);

}  // namespace zov::sfpack
