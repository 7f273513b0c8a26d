/*
 * Reads and writes the envelope around a song: a signature with a layout number, a sized header, a
 * sized payload and an end field whose length depends on the layout. Opening a whole file and
 * peeking at its header share one parser for the fixed front, so both accept the same layouts.
 * Writing always uses the newest layout.
 */
#include "zov_song/seal.h"

#include "zov_base/byte_reader.h"
#include "zov_base/byte_writer.h"
#include "zov_base/file.h"
#include "zov_song/version.h"

namespace zov::song {

namespace {

constexpr std::string_view magic = "ZOVSONG";
constexpr std::uint8_t oldest_layout = 2;
constexpr std::uint8_t newest_layout = 5;  // the first to name a minimum program version
constexpr std::size_t reserved_size = 12;
constexpr std::size_t flags_size = 4;
// Magic 7, layout 1, reserved 12 and header size 4 make 24 bytes. The newest layout adds a 4-byte
// program version and 4 bytes of flags, which makes 32.
constexpr std::size_t shortest_front_size = 24;
constexpr std::size_t longest_front_size = 32;

constexpr const char* not_sealed = "not a sealed ZOV song";
constexpr const char* cut_short = "the file is cut short";
constexpr const char* header_too_big = "the header is too big";

constexpr std::size_t end_field_size(std::uint8_t layout) {
  return layout == 3 || layout == 4 ? 16 : 8;
}

// The fixed fields in front of the header data.
struct Front {
  std::uint8_t layout = 0;
  Version minimum_program = 0;
  std::uint32_t header_size = 0;
};

Result<Front> read_front(ByteReader& in) {
  if (!seal::has_signature(in.rest())) return fail(not_sealed);
  Front front;
  ZOV_TRY(in.skip(magic.size()));
  front.layout = ZOV_TRY(in.u8());
  ZOV_TRY(in.skip(reserved_size));
  // Earlier layouts lack these two fields, so their minimum stays 0, which any program version
  // meets.
  if (front.layout == newest_layout) {
    front.minimum_program = ZOV_TRY(in.u32_le());
    ZOV_TRY(in.skip(flags_size));
  }
  front.header_size = ZOV_TRY(in.u32_le());
  if (front.header_size > seal::max_header_size) return fail(header_too_big);
  return front;
}

}  // namespace

bool seal::has_signature(ByteSpan start) {
  if (start.size() < signature_size || !text_of(start).starts_with(magic)) return false;
  const auto layout = start[magic.size()];
  return layout >= oldest_layout && layout <= newest_layout;
}

Result<seal::Contents> seal::open(Bytes file) {
  ByteReader in(file, cut_short);
  const auto front = ZOV_TRY(read_front(in));
  // Copied out, because the file's own buffer is cut down to the payload below.
  auto header = to_bytes(ZOV_TRY(in.bytes(front.header_size)));
  const auto payload_size = ZOV_TRY(in.u64_le());
  const auto payload_start = static_cast<std::ptrdiff_t>(in.position());
  // Skipping proves that the payload fits in the file before its size is used for the resize. What
  // is left must be exactly the end field, so extra bytes fail as well.
  ZOV_TRY(in.skip(payload_size));
  if (in.remaining() != end_field_size(front.layout)) return fail(cut_short);
  ZOV_TRY(require_program_version(front.minimum_program));

  file.erase(file.begin(), file.begin() + payload_start);
  file.resize(payload_size);
  return Contents{.header = std::move(header), .payload = std::move(file)};
}

Result<Bytes> seal::read_file(std::string_view path) {
  auto file = ZOV_TRY(File::open(path));
  // A read error counts as an empty start and so gives the same answer as a foreign file.
  const auto start = file.read_up_to(longest_front_size).value_or(Bytes{});
  if (start.size() < shortest_front_size) return fail(not_sealed);
  ByteReader in(start, cut_short);
  const auto front = ZOV_TRY(read_front(in));

  // The first read may have run into the header, as 32 bytes do in a layout with a 24-byte front,
  // so the file goes back to where the front ended.
  auto header = file.seek(in.position()).and_then([&] { return file.read_up_to(front.header_size); });
  if (!header || header->size() != front.header_size) return fail(cut_short);
  return header;
}

Result<Bytes> write_song_envelope(ByteSpan header, ByteSpan payload) {
  if (header.size() > seal::max_header_size) return fail(header_too_big);
  constexpr Version any_program = 0;
  constexpr auto end_size = end_field_size(newest_layout);

  ByteWriter out;
  out.reserve(longest_front_size + header.size() + sizeof(std::uint64_t) + payload.size() + end_size);
  out.text(magic).u8(newest_layout).zeros(reserved_size).u32_le(any_program).zeros(flags_size);
  out.u32_le(static_cast<std::uint32_t>(header.size())).bytes(header);
  out.u64_le(payload.size()).bytes(payload);
  return out.zeros(end_size).take();
}

}  // namespace zov::song
