// The .zovsf sound bank: a SoundFont file, unchanged, behind five descriptive texts.
// docs/formats/zovsf.md has the layout.
#pragma once

#include <string>

#include "zov_base/bytes.h"
#include "zov_base/result.h"

namespace zov::sfpack {

// A longer text is stored up to its last whole character within this many bytes.
inline constexpr std::size_t longest_text = 4000;

struct SoundBankInfo {
  std::string name;
  std::string author;     // maker or brand
  std::string copyright;  // rights or terms of use
  std::string version;
  std::string note;

  bool operator==(const SoundBankInfo&) const = default;
};

struct SoundBank {
  SoundBankInfo info;
  Bytes payload;  // the SoundFont file
};

// The payload stays in the buffer that came in, so that a large bank is never in memory twice.
Result<SoundBank> open(Bytes file);
// Reads only the head of the file, and so does not notice a damaged payload.
Result<SoundBankInfo> read_info(std::string_view path);
Result<SoundBankInfo> parse_info(ByteSpan block);

Bytes write(ByteSpan sound_font, const SoundBankInfo& info);
Bytes encode_info(const SoundBankInfo& info);

}  // namespace zov::sfpack
