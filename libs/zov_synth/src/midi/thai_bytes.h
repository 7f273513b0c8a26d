// Names in MIDI files and SoundFonts that were typed on a Thai Windows.
#pragma once

#include "zov_base/utf8.h"
#include "zov_base/windows874.h"

namespace zov::synth {

// Keeps ASCII and the Thai letters. The code page's punctuation becomes "?": in these files such bytes
// are far more often a piece of some other encoding.
inline std::string decode_thai_bytes(std::string_view bytes) {
  constexpr std::uint8_t no_break_space = 0xA0;
  std::string text;
  for (const auto byte : bytes_of(bytes)) {
    const bool kept = byte < 0x80 || byte > no_break_space;
    const char32_t stand_in = byte == no_break_space ? ' ' : '?';
    utf8::append(text, kept ? windows874::to_unicode(byte).value_or(stand_in) : stand_in);
  }
  return text;
}

}  // namespace zov::synth
