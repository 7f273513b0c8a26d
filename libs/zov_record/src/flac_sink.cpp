#include "zov_record/flac_sink.h"

#include <algorithm>

#include "flac_subframe.h"
#include "zov_base/byte_writer.h"

namespace zov::record {
namespace {

constexpr std::uint32_t largest_rate = 655350;
constexpr std::uint64_t largest_total = (std::uint64_t{1} << 36) - 1;
constexpr int sample_size = 16;
constexpr int side_sample_size = 17;

enum class Assignment : std::uint32_t { independent = 1, left_side = 8, right_side = 9, mid_side = 10 };

// The frame number as UTF-8 spells a code point, up to 36 bits in 7 bytes.
void put_coded_number(FlacBits& out, std::uint64_t number) {
  if (number < 0x80) return out.put(static_cast<std::uint32_t>(number), 8);
  int tail = 1;
  while (tail < 6 && number >= (std::uint64_t{1} << (5 * tail + 6))) ++tail;
  const auto lead_marks = static_cast<std::uint32_t>((0xFF00u >> (tail + 1)) & 0xFF);
  out.put(lead_marks | static_cast<std::uint32_t>(number >> (6 * tail)), 8);
  for (int i = tail - 1; i >= 0; --i)
    out.put(0x80 | static_cast<std::uint32_t>((number >> (6 * i)) & 0x3F), 8);
}

struct Channel {
  std::span<const FlacSample> samples;
  int size;
  SubframeChoice choice;
};

}  // namespace

Bytes flac_streaminfo(std::uint32_t sample_rate, std::uint64_t samples, std::uint32_t smallest_frame,
                      std::uint32_t largest_frame) {
  constexpr std::uint8_t last_streaminfo = 0x80;
  constexpr std::uint32_t streaminfo_size = 34;
  FlacBits out;
  out.put(last_streaminfo, 8);
  out.put(streaminfo_size, 24);
  out.put(FlacSink::block_size, 16);
  out.put(FlacSink::block_size, 16);
  out.put(smallest_frame, 24);
  out.put(largest_frame, 24);
  out.put(std::min(sample_rate, largest_rate), 20);
  out.put(2 - 1, 3);
  out.put(sample_size - 1, 5);
  const auto total = std::min(samples, largest_total);
  out.put(static_cast<std::uint32_t>(total >> 32), 4);
  out.put(static_cast<std::uint32_t>(total), 32);
  for (int i = 0; i < 16; ++i) out.put(0, 8);  // no MD5 of the audio
  return out.take();
}

Bytes flac_frame(std::uint64_t number, std::span<const std::int32_t> left,
                 std::span<const std::int32_t> right) {
  const std::size_t n = left.size();
  std::vector<FlacSample> side(n);
  std::vector<FlacSample> mid(n);
  for (std::size_t i = 0; i < n; ++i) {
    side[i] = left[i] - right[i];
    mid[i] = (left[i] + right[i]) >> 1;
  }
  Channel l{left, sample_size, flac_estimate_bits(left, sample_size)};
  Channel r{right, sample_size, flac_estimate_bits(right, sample_size)};
  Channel s{side, side_sample_size, flac_estimate_bits(side, side_sample_size)};
  Channel m{mid, sample_size, flac_estimate_bits(mid, sample_size)};

  // A tie keeps the earlier of independent, left/side, right/side and mid/side.
  auto assignment = Assignment::independent;
  std::pair<const Channel*, const Channel*> pair{&l, &r};
  auto best = l.choice.bits + r.choice.bits;
  const auto consider = [&](Assignment candidate, const Channel& first, const Channel& second) {
    if (const auto bits = first.choice.bits + second.choice.bits; bits < best) {
      best = bits;
      assignment = candidate;
      pair = {&first, &second};
    }
  };
  consider(Assignment::left_side, l, s);
  consider(Assignment::right_side, s, r);
  consider(Assignment::mid_side, m, s);

  constexpr std::uint32_t sync = 0b11111111111110;
  constexpr std::uint32_t size_at_end = 7;  // the block size minus one follows as 16 bits
  constexpr std::uint32_t rate_from_streaminfo = 0;
  constexpr std::uint32_t sixteen_bits = 4;
  FlacBits out;
  out.put(sync, 14);
  out.put(0, 1);  // reserved
  out.put(0, 1);  // fixed block size
  out.put(size_at_end, 4);
  out.put(rate_from_streaminfo, 4);
  out.put(static_cast<std::uint32_t>(assignment), 4);
  out.put(sixteen_bits, 3);
  out.put(0, 1);  // reserved
  put_coded_number(out, number);
  out.put(static_cast<std::uint32_t>(n - 1), 16);
  out.put(flac_crc8(out.bytes()), 8);

  for (const auto* channel : {pair.first, pair.second})
    flac_write_subframe(out, channel->samples, channel->size, channel->choice);
  out.pad_to_byte();
  out.put(flac_crc16(out.bytes()), 16);
  return out.take();
}

FlacSink::FlacSink(BufferedFile file, std::uint32_t rate) : file_(std::move(file)), rate_(rate) {
  left_.reserve(2 * block_size);
  right_.reserve(2 * block_size);
}

Result<FlacSink> FlacSink::open(std::string_view path, std::uint32_t sample_rate) {
  auto file = ZOV_TRY(BufferedFile::create(path));
  ByteWriter start;
  start.text("fLaC").bytes(flac_streaminfo(sample_rate, 0, 0, 0));
  if (auto written = file.write(start.view()); !written) return fail("{}: {}", path, written.error().message);
  return FlacSink(std::move(file), sample_rate);
}

Result<> FlacSink::write(std::span<const float> samples) {
  const auto to_int = [](float sample) -> std::int32_t {
    if (sample != sample) return 0;
    return static_cast<std::int32_t>(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
  };
  for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
    left_.push_back(to_int(samples[i]));
    right_.push_back(to_int(samples[i + 1]));
  }
  std::size_t done = 0;
  for (; left_.size() - done >= block_size; done += block_size) {
    auto encoded =
        encode_frame(std::span(left_).subspan(done, block_size), std::span(right_).subspan(done, block_size));
    if (!encoded) {
      left_.erase(left_.begin(), left_.begin() + static_cast<std::ptrdiff_t>(done + block_size));
      right_.erase(right_.begin(), right_.begin() + static_cast<std::ptrdiff_t>(done + block_size));
      return encoded;
    }
  }
  left_.erase(left_.begin(), left_.begin() + static_cast<std::ptrdiff_t>(done));
  right_.erase(right_.begin(), right_.begin() + static_cast<std::ptrdiff_t>(done));
  return {};
}

Result<> FlacSink::encode_frame(std::span<const std::int32_t> left, std::span<const std::int32_t> right) {
  const auto frame = flac_frame(frames_, left, right);
  const auto size = static_cast<std::uint32_t>(frame.size());
  ZOV_TRY(file_.write(frame));
  smallest_frame_ = frames_ == 0 ? size : std::min(smallest_frame_, size);
  largest_frame_ = std::max(largest_frame_, size);
  ++frames_;
  samples_ += left.size();
  return {};
}

Result<> FlacSink::finish() && {
  if (!left_.empty()) {
    if (auto encoded = encode_frame(left_, right_); !encoded) {
      (void)file_.close();
      return encoded;
    }
  }
  if (auto flushed = file_.flush(); !flushed) {
    (void)file_.close();
    return flushed;
  }
  constexpr std::uint64_t streaminfo_at = 4;
  if (auto moved = file_.seek(streaminfo_at); !moved) {
    (void)file_.close();
    return moved;
  }
  auto rewritten = file_.write(flac_streaminfo(rate_, samples_, smallest_frame_, largest_frame_));
  auto closed = file_.close();
  return rewritten ? closed : rewritten;
}

}  // namespace zov::record
