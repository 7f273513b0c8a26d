// The "ZOVSONG" envelope around every kind of song file (docs/formats/song-envelope.md).
#pragma once

#include <string_view>

#include "zov_base/bytes.h"
#include "zov_base/result.h"

namespace zov::song {

namespace seal {

inline constexpr std::size_t max_header_size = 256 * 1024;
inline constexpr std::size_t signature_size = 8;

struct Contents {
  Bytes header;  // the song's details as JSON
  Bytes payload;
};

// Whether the bytes begin with the magic and a known envelope version.
bool has_signature(ByteSpan start);
// Checks the framing and the version that the song asks for. The payload keeps the storage of `file`.
Result<Contents> open(Bytes file);
// The header data alone. The rest of the file is not read, and the program's version is not checked.
Result<Bytes> read_file(std::string_view path);

}  // namespace seal

// An envelope of the newest layout that any version of the program opens. Fails on an oversized header.
Result<Bytes> write_song_envelope(ByteSpan header, ByteSpan payload);

}  // namespace zov::song
