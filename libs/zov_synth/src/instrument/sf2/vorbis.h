// The Ogg Vorbis streams in which SoundFont 3 files keep their samples.
#pragma once

#include "zov_base/bytes.h"

namespace zov::synth::sf2 {

// The frames that the stream says it holds, found without decoding them; 0 when it is not Vorbis.
std::size_t vorbis_length(ByteSpan stream);

// Decodes the first channel, passing over damaged packets, and tells how many frames it wrote.
std::size_t decode_vorbis(ByteSpan stream, std::span<std::int16_t> out);

}  // namespace zov::synth::sf2
