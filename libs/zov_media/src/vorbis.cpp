#include "zov_media/vorbis.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <optional>
#include <vector>

#include "ffmpeg.h"
#include "zov_base/numeric.h"

// A SoundFont 3 bank holds thousands of streams of a few pages each. Opening a container for each would
// cost more than decoding it, so the pages are read here and only the packets go to FFmpeg's decoder.
namespace zov::media {
namespace {

using ffmpeg::api;
using ffmpeg::Owned;

constexpr std::size_t page_header_size = 27;
constexpr std::size_t most_page_size = page_header_size + 255 + 255 * 255;
constexpr std::size_t most_packet_frames = 4096;
constexpr std::uint8_t continued_packet = 0x01;
constexpr std::uint8_t last_page = 0x04;
constexpr std::array<std::uint8_t, 4> capture{'O', 'g', 'g', 'S'};

std::uint32_t little_u32(const std::uint8_t* p) {
  return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::int64_t little_i64(const std::uint8_t* p) {
  return static_cast<std::int64_t>(little_u32(p) | std::uint64_t{little_u32(p + 4)} << 32);
}

// The checksum of Ogg pages: CRC-32 with the polynomial 0x04C11DB7, high bit first, starting from 0.
class PageChecksum {
 public:
  PageChecksum() {
    for (std::uint32_t i = 0; i < 256; ++i) {
      auto value = i << 24;
      for (int bit = 0; bit < 8; ++bit) value = value << 1 ^ (value & 0x80000000u ? 0x04C11DB7u : 0);
      table_[0][i] = value;
    }
    for (std::uint32_t i = 0; i < 256; ++i) {
      for (std::size_t k = 1; k < table_.size(); ++k) {
        table_[k][i] = table_[k - 1][i] << 8 ^ table_[0][table_[k - 1][i] >> 24];
      }
    }
  }

  // Four bytes at a time, through four tables.
  std::uint32_t add(std::uint32_t crc, ByteSpan bytes) const {
    auto p = bytes.begin();
    for (; bytes.end() - p >= 4; p += 4) {
      crc ^= static_cast<std::uint32_t>(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
      crc = table_[3][crc >> 24] ^ table_[2][crc >> 16 & 0xFF] ^ table_[1][crc >> 8 & 0xFF] ^
            table_[0][crc & 0xFF];
    }
    for (; p != bytes.end(); ++p) crc = crc << 8 ^ table_[0][(crc >> 24) ^ *p];
    return crc;
  }

 private:
  std::array<std::array<std::uint32_t, 256>, 4> table_{};
};

const PageChecksum& checksum() {
  static const PageChecksum table;
  return table;
}

struct Page {
  std::uint8_t flags = 0;
  std::int64_t granule = -1;
  std::uint32_t serial = 0;
  std::uint32_t sequence = 0;
  ByteSpan lacing;
  ByteSpan body;
  std::size_t size = 0;
};

// The page that starts at the front of `bytes`, when it is whole and its checksum holds.
std::optional<Page> page_at(ByteSpan bytes) {
  if (bytes.size() < page_header_size || !std::equal(capture.begin(), capture.end(), bytes.begin()) ||
      bytes[4] != 0) {
    return std::nullopt;
  }
  const std::size_t segments = bytes[26];
  if (bytes.size() < page_header_size + segments) return std::nullopt;
  Page page{.flags = bytes[5],
            .granule = little_i64(&bytes[6]),
            .serial = little_u32(&bytes[14]),
            .sequence = little_u32(&bytes[18]),
            .lacing = bytes.subspan(page_header_size, segments)};
  std::size_t body_size = 0;
  for (const auto lace : page.lacing) body_size += lace;
  page.size = page_header_size + segments + body_size;
  if (bytes.size() < page.size) return std::nullopt;
  page.body = bytes.subspan(page_header_size + segments, body_size);

  constexpr std::array<std::uint8_t, 4> no_checksum{};
  auto crc = checksum().add(0, bytes.first(22));
  crc = checksum().add(crc, no_checksum);
  crc = checksum().add(crc, bytes.subspan(26, page.size - 26));
  if (crc != little_u32(&bytes[22])) return std::nullopt;
  return page;
}

// Where the next page may start, after a damaged one.
std::size_t next_capture(ByteSpan bytes, std::size_t from) {
  return static_cast<std::size_t>(
      std::search(bytes.begin() + from, bytes.end(), capture.begin(), capture.end()) - bytes.begin());
}

bool is_header(ByteSpan packet, std::uint8_t type) {
  constexpr std::array<std::uint8_t, 6> vorbis{'v', 'o', 'r', 'b', 'i', 's'};
  return packet.size() > vorbis.size() && packet[0] == type &&
         std::equal(vorbis.begin(), vorbis.end(), packet.begin() + 1);
}

// In one pass that compiles to vector code, unlike a search that stops at the first.
bool all_finite(std::span<const float> values) {
  constexpr std::uint32_t exponent = 0x7F800000;  // all ones in infinities and NaNs only
  std::uint32_t unfinished = 0;
  for (const float value : values) unfinished |= (std::bit_cast<std::uint32_t>(value) & exponent) == exponent;
  return unfinished == 0;
}

// The frames that a page's granule position counts, within what the stream could hold.
std::size_t frames_until(std::int64_t granule, ByteSpan stream) {
  return granule < 0 ? 0 : std::min(static_cast<std::size_t>(granule), stream.size() * most_packet_frames);
}

// The decoder reads the three header packets, laced as Xiph laces them.
void lace_headers(const std::array<Bytes, 3>& headers, Bytes& out) {
  out.assign(1, 2);
  for (std::size_t i = 0; i < 2; ++i) {
    out.insert(out.end(), headers[i].size() / 255, 255);
    out.push_back(static_cast<std::uint8_t>(headers[i].size() % 255));
  }
  for (const auto& header : headers) out.insert(out.end(), header.begin(), header.end());
}

// FFmpeg's own buffers for decoded frames come from a pool sized to the last frame, and a Vorbis stream's
// frames change length with its blocks: each change frees that pool and zeroes the buffers of a new one.
// These come from one pool whose buffers hold a channel of the longest frame, and are written whole.
constexpr int most_frame_samples = 4096;  // half the longest block that a stream may have

int frame_buffers(AVCodecContext* codec, AVFrame* frame, int flags) {
  auto* pool = static_cast<AVBufferPool*>(codec->opaque);
  const auto format = static_cast<AVSampleFormat>(frame->format);
  const int channels = frame->ch_layout.nb_channels;
  int plane_bytes = 0;
  if (!pool || !api().av_sample_fmt_is_planar(format) || channels < 1 || channels > AV_NUM_DATA_POINTERS ||
      frame->nb_samples > most_frame_samples ||
      api().av_samples_get_buffer_size(&plane_bytes, channels, frame->nb_samples, format, 0) < 0) {
    return api().avcodec_default_get_buffer2(codec, frame, flags);
  }
  frame->linesize[0] = plane_bytes;
  frame->extended_data = frame->data;
  for (int i = 0; i < channels; ++i) {
    frame->buf[i] = api().av_buffer_pool_get(pool);
    if (!frame->buf[i]) {
      api().av_frame_unref(frame);
      return AVERROR(ENOMEM);
    }
    frame->data[i] = frame->buf[i]->data;
  }
  return 0;
}

AVBufferPool* frame_pool() {
  int plane_bytes = 0;
  if (api().av_samples_get_buffer_size(&plane_bytes, 1, most_frame_samples, AV_SAMPLE_FMT_FLTP, 0) < 0)
    return nullptr;
  return api().av_buffer_pool_init(static_cast<std::size_t>(plane_bytes), api().av_buffer_alloc);
}

// A decoder opened with one stream's setup, kept for the next stream that has the same.
struct Opened {
  Owned<AVCodecContext> codec;
  Bytes identification;
  Bytes setup;
  std::uint64_t used = 0;  // when it last decoded, counted in streams
};

}  // namespace

struct VorbisDecoder::State {
  // A bank's streams mostly share a few setups, one for each rate and kind of sound, and an instrument's
  // layers take turns among them.
  static constexpr std::size_t kept_setups = 4;

  const AVCodec* vorbis = api().avcodec_find_decoder_by_name("vorbis");
  std::array<Opened, kept_setups> opened;
  AVCodecContext* codec = nullptr;  // one of those, decoding this stream
  std::uint64_t streams = 0;
  Owned<AVPacket> packet{api().av_packet_alloc()};
  Owned<AVFrame> frame{api().av_frame_alloc()};
  AVBufferRef* packet_bytes = nullptr;  // one buffer for every packet, grown as needed
  AVBufferPool* frames = frame_pool();  // freed once the last frame taken from it is
  std::array<Bytes, 3> headers;
  Bytes laced;
  Bytes assembled;  // the packet so far, which may run over several pages
  std::vector<float> finite;

  ~State() {
    for (auto& kept : opened) kept.codec.reset();
    api().av_buffer_unref(&packet_bytes);
    api().av_buffer_pool_uninit(&frames);
  }
  bool open_codec();
  bool fill_packet(ByteSpan bytes);
  std::size_t decode(ByteSpan packet, std::optional<std::int64_t> last_frame, std::size_t handed,
                     FunctionRef<void(std::span<const float>)> take);
};

// Reading a setup builds the stream's codebooks, which is much of the work for a short stream: a decoder that
// read the same setup before starts afresh without reading it again.
bool VorbisDecoder::State::open_codec() {
  ++streams;
  codec = nullptr;
  for (auto& kept : opened) {
    if (kept.codec && kept.identification == headers[0] && kept.setup == headers[2]) {
      api().avcodec_flush_buffers(kept.codec.get());
      kept.used = streams;
      codec = kept.codec.get();
      return true;
    }
  }
  auto& slot = *std::ranges::min_element(opened, {}, &Opened::used);
  slot = {.identification = headers[0], .setup = headers[2], .used = streams};
  if (!vorbis || !packet || !frame) return false;
  slot.codec.reset(api().avcodec_alloc_context3(vorbis));
  AVCodecContext* const made = slot.codec.get();
  if (!made) return false;
  lace_headers(headers, laced);
  made->extradata = static_cast<std::uint8_t*>(api().av_mallocz(laced.size() + AV_INPUT_BUFFER_PADDING_SIZE));
  if (made->extradata) {
    std::copy(laced.begin(), laced.end(), made->extradata);
    made->extradata_size = static_cast<int>(laced.size());
    made->thread_count = 1;
    if (frames) {
      made->opaque = frames;
      made->get_buffer2 = frame_buffers;
    }
    if (api().avcodec_open2(made, vorbis, nullptr) == 0) {
      codec = made;
      return true;
    }
  }
  slot.codec.reset();  // so that no later stream takes a decoder that never opened
  return false;
}

// The packet's bytes go into the buffer that the last packet had, once the decoder has let go of it, so that
// a stream of many packets allocates once.
bool VorbisDecoder::State::fill_packet(ByteSpan bytes) {
  const auto size = bytes.size() + AV_INPUT_BUFFER_PADDING_SIZE;
  if (size > INT_MAX) return false;
  if (!packet_bytes || !api().av_buffer_is_writable(packet_bytes) || packet_bytes->size < size) {
    api().av_buffer_unref(&packet_bytes);
    packet_bytes = api().av_buffer_alloc(size);
    if (!packet_bytes) return false;
  }
  std::copy(bytes.begin(), bytes.end(), packet_bytes->data);
  std::fill_n(packet_bytes->data + bytes.size(), AV_INPUT_BUFFER_PADDING_SIZE, 0);
  packet->buf = api().av_buffer_ref(packet_bytes);
  if (!packet->buf) return false;
  packet->data = packet_bytes->data;
  packet->size = static_cast<int>(bytes.size());
  return true;
}

// Tells how many frames it handed over. The last packet of the stream stops at `last_frame`, when that
// falls within it.
std::size_t VorbisDecoder::State::decode(ByteSpan bytes, std::optional<std::int64_t> last_frame,
                                         std::size_t handed, FunctionRef<void(std::span<const float>)> take) {
  if (bytes.empty() || !fill_packet(bytes)) return 0;
  const int sent = api().avcodec_send_packet(codec, packet.get());
  api().av_packet_unref(packet.get());
  if (sent < 0) return 0;
  std::size_t frames = 0;
  while (api().avcodec_receive_frame(codec, frame.get()) == 0) {
    auto count = static_cast<std::size_t>(std::max(frame->nb_samples, 0));
    const auto before = static_cast<std::int64_t>(handed + frames);
    if (last_frame && *last_frame >= before && *last_frame < before + static_cast<std::int64_t>(count)) {
      count = static_cast<std::size_t>(*last_frame - before);
    }
    if (count > 0 && frame->format == AV_SAMPLE_FMT_FLTP) {
      const std::span first(reinterpret_cast<const float*>(frame->extended_data[0]), count);
      if (all_finite(first)) {
        take(first);
      } else {
        finite.resize(count);
        std::ranges::transform(first, finite.begin(), [](float value) { return finite_or(value, 0); });
        take(finite);
      }
      frames += count;
    }
    api().av_frame_unref(frame.get());
  }
  return frames;
}

// Without FFmpeg's libraries there is no state, and every stream decodes to nothing.
VorbisDecoder::VorbisDecoder() : state_(ffmpeg::loaded() ? std::make_unique<State>() : nullptr) {}
VorbisDecoder::VorbisDecoder(VorbisDecoder&&) noexcept = default;
VorbisDecoder& VorbisDecoder::operator=(VorbisDecoder&&) noexcept = default;
VorbisDecoder::~VorbisDecoder() = default;

std::size_t VorbisDecoder::decode(ByteSpan stream, FunctionRef<void(std::span<const float>)> take,
                                  std::size_t most_frames) {
  if (!state_) return 0;
  auto& state = *state_;
  state.assembled.clear();
  std::size_t headers = 0;
  std::size_t handed = 0;
  std::optional<std::uint32_t> serial;
  std::uint32_t next_sequence = 0;
  bool whole = false;  // whether `assembled` holds a packet from its start

  for (std::size_t at = 0; at < stream.size() && handed <= most_frames;) {
    const auto page = page_at(stream.subspan(at));
    if (!page) {
      at = next_capture(stream, at + 1);
      whole = false;
      continue;
    }
    at += page->size;
    if (serial && page->serial != *serial) continue;
    const bool follows = serial && page->sequence == next_sequence;
    serial = page->serial;
    next_sequence = page->sequence + 1;
    if (!(page->flags & continued_packet)) {
      state.assembled.clear();
      whole = true;
    } else if (!follows) {
      whole = false;
    }

    // The stated length marks the end of the last packet that ends on the stream's last page.
    const auto ends = std::ranges::count_if(page->lacing, [](std::uint8_t lace) { return lace < 255; });
    const bool last = (page->flags & last_page) && page->granule >= 0;
    std::ptrdiff_t ended = 0;
    auto body = page->body;
    for (const auto lace : page->lacing) {
      state.assembled.insert(state.assembled.end(), body.begin(), body.begin() + lace);
      body = body.subspan(lace);
      if (lace == 255) continue;
      ++ended;
      const bool usable = whole;
      whole = true;
      if (!usable) {
        state.assembled.clear();
        continue;
      }
      if (headers < 3) {
        constexpr std::array<std::uint8_t, 3> types{1, 3, 5};
        if (!is_header(state.assembled, types[headers])) return 0;
        state.headers[headers] = state.assembled;
        if (++headers == 3 && !state.open_codec()) return 0;
      } else {
        const bool final = last && ended == ends;
        handed +=
            state.decode(state.assembled, final ? std::optional(page->granule) : std::nullopt, handed, take);
      }
      state.assembled.clear();
    }
  }
  return handed;
}

void VorbisDecoder::load_libraries() {
  ffmpeg::loaded();
}

std::size_t VorbisDecoder::stated_frames(ByteSpan stream) {
  const auto lowest = stream.size() > most_page_size ? stream.size() - most_page_size : 0;
  for (auto at = stream.size(); at-- > lowest;) {
    if (stream.size() - at < page_header_size || stream[at] != 'O') continue;
    const auto tail = stream.subspan(at);
    if (!std::equal(capture.begin(), capture.end(), tail.begin())) continue;
    const auto segments = tail[26];
    if (tail.size() < page_header_size + segments) continue;
    std::size_t size = page_header_size + segments;
    for (const auto lace : tail.subspan(page_header_size, segments)) size += lace;
    if (size != tail.size()) continue;
    return frames_until(little_i64(&tail[6]), stream);
  }
  // Bytes after the stream, which the decoder passes over: the last page before them that holds together.
  for (auto at = stream.size(); at-- > lowest;) {
    if (stream[at] != capture[0]) continue;
    if (const auto page = page_at(stream.subspan(at))) return frames_until(page->granule, stream);
  }
  return 0;
}

}  // namespace zov::media
