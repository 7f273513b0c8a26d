/*
 * Reads a sound bank, either whole or just its descriptive texts. Both ways check the same fixed
 * head and parse the same info block, but read_info() stops there and leaves the payload unread.
 */
#include "layout.h"
#include "zov_base/byte_reader.h"
#include "zov_base/file.h"
#include "zov_base/utf8.h"

namespace zov::sfpack {
namespace {

constexpr const char* not_a_bank = "not a ZOVSF sound bank";
constexpr const char* cut_short = "the file is cut short";

// Reads the fixed head, and tells how long the info block after it is.
Result<std::uint32_t> read_head(ByteReader& in) {
  if (!in.next_is(magic)) return fail(not_a_bank);
  // The check above does not move the reader, so the magic is skipped here with the reserved
  // bytes.
  ZOV_TRY(in.skip(magic.size() + reserved_size));
  const auto info_size = ZOV_TRY(in.u32_le());
  // Checked before the block is read, so a damaged size cannot demand a huge buffer.
  if (info_size > largest_info_block) return fail("the header is too big");
  return info_size;
}

}  // namespace

Result<SoundBankInfo> parse_info(ByteSpan block) {
  ByteReader in(block, "header is cut short");
  SoundBankInfo info;
  for (const auto text : stored_texts) {
    const auto length = ZOV_TRY(in.u16_le());
    info.*text = utf8::lossy(ZOV_TRY(in.text(length)));
  }
  return info;
}

Result<SoundBank> open(Bytes file) {
  ByteReader in(file, cut_short);
  const auto info_size = ZOV_TRY(read_head(in));
  const auto info_block = ZOV_TRY(in.bytes(info_size));
  auto info = ZOV_TRY(parse_info(info_block));
  const auto payload_size = ZOV_TRY(in.u64_le());
  const auto payload_start = in.position();
  // Fails when the stated size exceeds what is left, so the resize below can only shorten the
  // buffer.
  ZOV_TRY(in.skip(payload_size));
  if (in.remaining() != tail_size) return fail(cut_short);

  // The texts are already parsed, since this shifts the payload over the bytes they came from.
  file.erase(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(payload_start));
  file.resize(payload_size);
  return SoundBank{.info = std::move(info), .payload = std::move(file)};
}

Result<SoundBankInfo> read_info(std::string_view path) {
  auto file = ZOV_TRY(File::open(path));
  // A failed read counts as an empty one and so ends as "not a bank".
  const auto head = file.read_up_to(head_size).value_or(Bytes{});
  if (head.size() < head_size) return fail(not_a_bank);
  ByteReader in(head);
  const auto info_size = ZOV_TRY(read_head(in));
  const auto info_block = file.read_up_to(info_size).value_or(Bytes{});
  if (info_block.size() < info_size) return fail(cut_short);
  return parse_info(info_block);
}

}  // namespace zov::sfpack
