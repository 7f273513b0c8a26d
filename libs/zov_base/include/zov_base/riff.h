// The chunks of a RIFF file: WAV, SoundFont, wrapped MIDI.
#pragma once

#include "zov_base/bytes.h"

namespace zov::riff {

struct Chunk {
  std::string_view id;
  ByteSpan data;
};

// Whether the bytes begin with "RIFF", a size (which real files often get wrong) and `form`.
bool has_form(ByteSpan file, std::string_view form);
// The chunks in order. One that runs past the end is cut there.
std::vector<Chunk> chunks(ByteSpan list);
// The top-level chunks of a file for which `has_form` holds.
std::vector<Chunk> file_chunks(ByteSpan file);
// The first "data" chunk of a file of this form. Any other file stays as it is.
ByteSpan unwrapped(ByteSpan file, std::string_view form);

}  // namespace zov::riff
