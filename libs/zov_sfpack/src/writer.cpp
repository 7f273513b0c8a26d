/*
 * Builds a whole sound bank in memory: the head, the info block behind its 32-bit size, the
 * SoundFont behind its 64-bit size, and a tail of zeros.
 */
#include "layout.h"
#include "zov_base/byte_writer.h"
#include "zov_base/utf8.h"

namespace zov::sfpack {
namespace {

std::string_view cut_to_fit(std::string_view text) {
  if (text.size() <= longest_text) return text;
  // Moves the cut back to where a character starts. With a limit of 4000 bytes and three-byte
  // letters, byte 4000 is the second of its letter, so 3999 bytes stay.
  auto length = longest_text;
  while (length > 0 && utf8::is_continuation(text[length])) --length;
  return text.substr(0, length);
}

}  // namespace

Bytes encode_info(const SoundBankInfo& info) {
  ByteWriter out;
  for (const auto text : stored_texts) {
    const auto stored = cut_to_fit(info.*text);
    out.u16_le(static_cast<std::uint16_t>(stored.size())).text(stored);
  }
  return out.take();
}

Bytes write(ByteSpan sound_font, const SoundBankInfo& info) {
  const auto info_block = encode_info(info);
  ByteWriter out;
  out.reserve(head_size + info_block.size() + sizeof(std::uint64_t) + sound_font.size() + tail_size);
  out.text(magic).zeros(reserved_size);
  out.u32_le(static_cast<std::uint32_t>(info_block.size())).bytes(info_block);
  out.u64_le(sound_font.size()).bytes(sound_font);
  out.zeros(tail_size);
  return out.take();
}

}  // namespace zov::sfpack
