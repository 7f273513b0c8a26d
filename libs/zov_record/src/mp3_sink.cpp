/*
 * Streams interleaved stereo floats into an MP3 file behind an ID3 tag. Opening chooses a rate the
 * encoder accepts, writes the tag and remembers its length. Each write converts the samples to
 * that rate, clamps them, encodes them and appends the result. The conversion state lives in the
 * sink between writes, so a take may arrive in many pieces. Finishing drains the encoder, then
 * seeks back to just behind the ID3 tag and puts the final info tag there.
 */
#include "zov_record/mp3_sink.h"

#include <algorithm>

#include "zov_base/byte_writer.h"
#include "zov_base/path.h"
#include "zov_base/utf8.h"

namespace zov::record {
namespace {

constexpr std::string_view product = "ZOVELTA KARAOKE";
constexpr std::uint32_t mpeg2_kbps = 160;
constexpr std::uint32_t converted_rate = 48000;

struct Plan {
  std::uint32_t rate;
  Mp3Sink::Conversion conversion;
  std::uint32_t factor = 1;
};

// The kept rates are tried first, then whole multiples, then the fallback. 96000 becomes 48000 by
// averaging 2 frames and 88200 becomes 44100 the same way, while 64000 and 11025 divide evenly by
// neither and are interpolated to 48000.
Plan plan_for(std::uint32_t r) {
  using enum Mp3Sink::Conversion;
  for (const std::uint32_t kept : {16000u, 22050u, 24000u, 32000u, 44100u, 48000u}) {
    if (r == kept) return {r, none};
  }
  if (r > 48000 && r % 48000 == 0) return {48000, average, r / 48000};
  if (r > 48000 && r % 44100 == 0) return {44100, average, r / 44100};
  return {converted_rate, interpolate};
}

void put_utf16(ByteWriter& out, std::string_view text) {
  for (const char32_t code : utf8::decode(text)) {
    if (code < 0x10000) {
      out.u16_le(static_cast<std::uint16_t>(code));
    } else {
      // Above U+FFFF a character takes a surrogate pair. U+1D11E leaves 0xD11E, whose upper bits
      // 0x34 give 0xD834 and whose lower ten bits 0x11E give 0xDD1E.
      const auto rest = code - 0x10000;
      out.u16_le(static_cast<std::uint16_t>(0xD800 + (rest >> 10)));
      out.u16_le(static_cast<std::uint16_t>(0xDC00 + (rest & 0x3FF)));
    }
  }
}

constexpr std::uint8_t utf16_with_bom = 1;

Bytes frame(std::string_view id, ByteSpan body) {
  ByteWriter out;
  // The size counts the body without this ten-byte frame header, as a plain big-endian number,
  // unlike the seven-bit size of the whole tag.
  out.text(id).u32_be(static_cast<std::uint32_t>(body.size())).u16_le(0).bytes(body);
  return out.take();
}

Bytes comment_frame(std::string_view comment) {
  ByteWriter body;
  // The empty description needs its own byte order mark and terminator. The second mark below
  // starts the comment text itself.
  body.u8(utf16_with_bom).text("eng").u8(0xFF).u8(0xFE).u16_le(0);  // no description
  body.u8(0xFF).u8(0xFE);
  put_utf16(body, comment);
  body.u16_le(0);
  return frame("COMM", body.view());
}

// The name without its extension; a name that only begins with a dot is whole.
std::string title_of(std::string_view path) {
  return utf8::lossy(path::stem(path));
}

}  // namespace

Bytes id3::text_frame(std::string_view id, std::string_view text) {
  ByteWriter body;
  body.u8(utf16_with_bom).u8(0xFF).u8(0xFE);
  put_utf16(body, text);
  body.u16_le(0);
  return frame(id, body.view());
}

Bytes id3::recording_tag(std::string_view path) {
  ByteWriter frames;
  frames.bytes(text_frame("TIT2", title_of(path)));
  frames.bytes(text_frame("TPE1", product));
  frames.bytes(text_frame("TALB", product));
  frames.bytes(comment_frame(fmt::format("Recorded with {}", product)));
  const auto size = static_cast<std::uint32_t>(frames.size());
  ByteWriter tag;
  tag.text("ID3").u8(3).u8(0).u8(0);
  // Seven bits go into each byte so that the top bit stays clear: 300 is stored as 0, 0, 2, 44.
  // The ten bytes of the tag header are not counted.
  for (const int shift : {21, 14, 7, 0}) tag.u8(static_cast<std::uint8_t>((size >> shift) & 0x7F));
  tag.bytes(frames.view());
  return tag.take();
}

Result<Mp3Sink> Mp3Sink::open(std::string_view path, std::uint32_t engine_rate, std::uint32_t kbps) {
  const auto plan = plan_for(engine_rate);
  // MPEG-2 rates, here those below 32000, have no bitrate above 160, so the caller's kbps is
  // ignored for them.
  const mp3::EncoderConfig config{.sample_rate = plan.rate,
                                  .bitrate = plan.rate < 32000 ? mpeg2_kbps : kbps,
                                  .channels = 2,
                                  .vbr = false,
                                  .write_info_tag = true,
                                  .crc = false};
  // The encoder comes before the file, so a configuration it refuses leaves no file behind.
  auto encoder = ZOV_TRY(mp3::Encoder::create(config));
  auto file = ZOV_TRY(BufferedFile::create(path));
  const auto tag = id3::recording_tag(path);
  if (auto written = file.write(tag); !written) return fail("{}: {}", path, written.error().message);
  // The tag's length is also the offset of the first encoded byte, which is where finish() writes
  // the info tag.
  Mp3Sink sink(std::move(encoder), std::move(file), config, engine_rate, tag.size());
  sink.conversion_ = plan.conversion;
  sink.factor_ = plan.factor;
  return sink;
}

Mp3Sink::Mp3Sink(mp3::Encoder encoder, BufferedFile file, mp3::EncoderConfig config,
                 std::uint32_t engine_rate, std::size_t tag_offset)
    : encoder_(std::move(encoder)),
      file_(std::move(file)),
      config_(config),
      step_(static_cast<double>(engine_rate) / converted_rate),
      tag_offset_(tag_offset) {}

void Mp3Sink::convert(std::span<const float> samples) {
  converted_.clear();
  switch (conversion_) {
    case Conversion::none: converted_.assign(samples.begin(), samples.end()); break;
    case Conversion::average: {
      const float scale = 1.0f / static_cast<float>(factor_);
      // An unpaired last value is skipped. The sums and their count outlive the call, so a group
      // split between two writes is completed by the next one.
      for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        sum_left_ += samples[i];
        sum_right_ += samples[i + 1];
        if (++summed_ < factor_) continue;
        converted_.push_back(sum_left_ * scale);
        converted_.push_back(sum_right_ * scale);
        // Starting again from zero also keeps a NaN from spreading beyond its own group.
        sum_left_ = sum_right_ = 0;
        summed_ = 0;
      }
      break;
    }
    case Conversion::interpolate:
      for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        const float left = samples[i];
        const float right = samples[i + 1];
        // The previous frame sits at input_index_ - 1 and the current one at input_index_.
        // Positions up to the current frame can be computed now, and later ones wait. At 64000 the
        // step is 1.333, so position 2.667 waits for input 3 and gets t = 0.667. Below 48000 one
        // input may yield several outputs.
        for (; next_output_ <= input_index_; next_output_ += step_) {
          const auto t = static_cast<float>(next_output_ - (input_index_ - 1));
          converted_.push_back(previous_left_ + (left - previous_left_) * t);
          converted_.push_back(previous_right_ + (right - previous_right_) * t);
        }
        previous_left_ = left;
        previous_right_ = right;
        input_index_ += 1;
      }
      break;
  }
  // NaN stays for the encoder, which silences it.
  for (auto& sample : converted_) sample = sample > 1.0f ? 1.0f : sample < -1.0f ? -1.0f : sample;
}

Result<> Mp3Sink::write(std::span<const float> samples) {
  convert(samples);
  encoder_.encode(converted_, encoded_);
  auto written = file_.write(encoded_);
  // The buffer is emptied even when the write failed, so the failed bytes are not tried again.
  encoded_.clear();
  return written;
}

Result<> Mp3Sink::finish() && {
  const auto tag = std::move(encoder_).finish(encoded_);
  if (auto written = file_.write(encoded_); !written) {
    (void)file_.close();
    return written;
  }
  // The audio is flushed before the length is asked for and the position moved. A failure on the
  // way closes the file and returns the first error, dropping whatever the close reports.
  if (auto flushed = file_.flush(); !flushed) {
    (void)file_.close();
    return flushed;
  }
  if (tag) {
    auto length = file_.size();
    if (!length) {
      (void)file_.close();
      return fail_with(length.error());
    }
    // The tag may only replace bytes that are already there. In a shorter file it would run past
    // the end.
    if (*length >= tag_offset_ + tag->size()) {
      if (auto moved = file_.seek(tag_offset_); !moved) {
        (void)file_.close();
        return moved;
      }
      if (auto written = file_.write(*tag); !written) {
        (void)file_.close();
        return written;
      }
    }
  }
  return file_.close();
}

}  // namespace zov::record
