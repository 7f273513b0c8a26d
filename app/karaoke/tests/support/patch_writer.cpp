/*
 * Lays out a patch body as plain bytes and, in a separate call, packs bytes as gzip, so a test can
 * alter the body in between.
 */
#include "support/patch_writer.h"

#include <zlib.h>

#include "patch/patch_file.h"
#include "zov_base/panic.h"

namespace zov::test {
namespace {

// Lowest byte first: 258 in 2 bytes gives 02 01, and bits beyond the width are dropped.
void append_little_endian(std::string& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i));
}

}  // namespace

std::string patch_body(const std::vector<PatchEntry>& entries) {
  std::string body(patch::magic);
  for (const auto& entry : entries) {
    append_little_endian(body, entry.name.size(), 2);
    body += entry.name;
    append_little_endian(body, entry.contents ? entry.contents->size() : patch::delete_mark, 8);
    if (entry.contents) body += *entry.contents;
  }
  return body;
}

Bytes gzip(std::string_view bytes) {
  z_stream stream{};
  // Adding 16 to the window bits makes zlib write a gzip header and trailer.
  if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    panic("no deflate");
  // The bound covers the worst case, so one call with Z_FINISH can end the stream.
  Bytes out(deflateBound(&stream, bytes.size()));
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  if (deflate(&stream, Z_FINISH) != Z_STREAM_END) panic("deflate did not finish");
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

}  // namespace zov::test
