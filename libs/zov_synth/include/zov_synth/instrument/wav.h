// Sample files: WAV with its loop and root key, and the Ogg and FLAC files that SFZ instruments name.
#pragma once

#include <limits>

#include "zov_base/bytes.h"
#include "zov_base/result.h"
#include "zov_synth/instrument/instrument.h"

namespace zov::synth::wav {

struct WavData {
  SharedSample sample;  // at least one frame, of the file's first two channels
  std::uint32_t sample_rate = 0;
  std::optional<SampleLoop> loop;  // as the file has it: it may run past the last frame
  std::optional<std::uint8_t> root_key;
  float tune = 0;  // cents
};

Result<WavData> read(ByteSpan file);
Result<WavData> read_file(std::string_view path);
// Files named .ogg, .oga or .flac are decoded to 16 bits; every other is read as WAV. Decoding stops soon
// after `most_values` (of all channels), for a caller that has no more room, which then finds more values in
// the sample than it allowed.
Result<WavData> decode_any(std::string_view path,
                           std::size_t most_values = std::numeric_limits<std::size_t>::max());

// An instrument that plays the one sample on every key.
Result<Instrument> load_instrument(std::string_view path);

}  // namespace zov::synth::wav
