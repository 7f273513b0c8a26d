#include "patch/gzip_reader.h"

#include <zlib.h>

#include <vector>

#include "zov_i18n/tr.h"

namespace zov::patch {
namespace {

constexpr std::size_t input_size = 1 << 18;
constexpr int gzip_only = 16 + MAX_WBITS;

}  // namespace

std::string unexpected_end() {
  return std::string(tr("ไฟล์จบก่อนที่ควร"));
}

struct GzipReader::State {
  explicit State(File source) : file(std::move(source)), input(input_size) {
    ready = inflateInit2(&stream, gzip_only) == Z_OK;
  }
  ~State() {
    if (ready) inflateEnd(&stream);
  }

  File file;
  std::vector<std::uint8_t> input;
  z_stream stream{};
  bool ready = false;
  bool ended = false;       // the member and its trailer are read
  bool input_over = false;  // the file has no more bytes
};

GzipReader::GzipReader(File file) : state_(std::make_unique<State>(std::move(file))) {}
GzipReader::~GzipReader() = default;
GzipReader::GzipReader(GzipReader&&) noexcept = default;

Result<std::size_t> GzipReader::read(std::span<std::uint8_t> buffer) {
  State& s = *state_;
  if (!s.ready) return fail(std::string(tr("เริ่มตัวคลายไฟล์บีบอัดไม่ได้")));
  std::size_t filled = 0;
  while (filled < buffer.size() && !s.ended) {
    if (s.stream.avail_in == 0 && !s.input_over) {
      const auto count = ZOV_TRY(s.file.read(s.input));
      s.input_over = count == 0;
      s.stream.next_in = s.input.data();
      s.stream.avail_in = static_cast<uInt>(count);
    }
    if (s.stream.avail_in == 0 && s.input_over) return fail(unexpected_end());
    s.stream.next_out = buffer.data() + filled;
    s.stream.avail_out = static_cast<uInt>(buffer.size() - filled);
    const int status = inflate(&s.stream, Z_NO_FLUSH);
    filled = buffer.size() - s.stream.avail_out;
    if (status == Z_STREAM_END) {
      s.ended = true;
    } else if (status != Z_OK && status != Z_BUF_ERROR) {
      return fail(s.stream.msg ? std::string(s.stream.msg) : trf("คลายไฟล์บีบอัดไม่สำเร็จ ({})", status));
    }
  }
  return filled;
}

}  // namespace zov::patch
