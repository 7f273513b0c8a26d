/*
 * Checks a configuration and runs the encoding pipeline behind Encoder. Samples gather in the
 * analyser; each time a frame is complete, rate control codes it within the space the reservoir
 * offers, and the packed result passes through the reservoir to the output. Rate control also
 * feeds back: the threshold offset it derives from one frame shapes the analysis of the next.
 * finish pushes the remaining audio through with silence and ends the stream.
 */
#include "craft_mp3/encoder.h"

#include <algorithm>
#include <cmath>

#include "rate_control.h"
#include "stream/frame_data.h"
#include "stream/info_tag.h"
#include "stream/reservoir.h"

namespace zov::mp3 {
namespace {

// What each VBR quality comes to on ordinary stereo music.
constexpr std::uint32_t nominal_vbr_kbps[] = {245, 225, 190, 175, 165, 130, 115, 100, 85, 65};

FrameHeader header_for(const EncoderConfig& config) {
  return {.sample_rate = config.sample_rate,
          .bitrate = config.bitrate,
          .channels = config.channels,
          .crc = config.crc};
}

Result<> validate(const EncoderConfig& config) {
  if (std::ranges::count(sample_rates, config.sample_rate) == 0) {
    return fail("unsupported sample rate {} Hz (expected 16000, 22050, 24000, 32000, 44100 or 48000)",
                config.sample_rate);
  }
  // Checked for VBR too, where this bitrate is the ceiling.
  if (std::ranges::count(header_for(config).bitrates(), config.bitrate) == 0) {
    return fail("unsupported bitrate {} kbit/s", config.bitrate);
  }
  if (config.vbr && config.vbr_quality >= std::size(nominal_vbr_kbps)) {
    return fail("unsupported VBR quality {} (expected 0 to 9)", config.vbr_quality);
  }
  // Also keeps zero away from the division in lowpass_kbps.
  if (config.channels != 1 && config.channels != 2) {
    return fail("unsupported channel count {} (expected 1 or 2)", config.channels);
  }
  return {};
}

// Per channel. The nominal VBR rates are for stereo, so they are halved whatever the channel
// count: quality 4 gives 165 / 2 = 82.
std::uint32_t lowpass_kbps(const EncoderConfig& config) {
  return config.vbr ? nominal_vbr_kbps[config.vbr_quality] / 2 : config.bitrate / config.channels;
}

// The VBR quality moves every threshold, from -13 dB to +3.2 dB.
float threshold_scale(const EncoderConfig& config) {
  const float vbr_offset_db = 1.8f * config.vbr_quality - 13;
  return config.vbr ? std::pow(10.0f, vbr_offset_db / 10) : 1;
}

}  // namespace

class Encoder::Stream {
 public:
  explicit Stream(const EncoderConfig& config)
      : layout_(ScaleFactorBands::for_rate(config.sample_rate)),
        analyser_(layout_, config.channels, lowpass_kbps(config), threshold_scale(config)),
        rate_control_(header_for(config), config.vbr, layout_),
        reservoir_(header_for(config).largest_main_data_begin()) {
    if (config.write_info_tag) tag_.emplace(header_for(config), config.vbr);
  }

  void encode(std::span<const float> interleaved, Bytes& out) {
    // A call may end in mid-frame; the samples wait in the analyser for the next call.
    for (const float sample : interleaved) {
      if (analyser_.push_sample(sample)) encode_frame(out);
    }
  }

  std::optional<Bytes> finish(Bytes& out) {
    encode(std::vector<float>(analyser_.closing_silence()), out);
    reservoir_.flush(out);
    if (!tag_) return std::nullopt;
    return tag_->write_frame();
  }

 private:
  void encode_frame(Bytes& out) {
    // The tag's frame must lead the stream, before any frame has been counted. finish returns one
    // written after the count, and leaves its use to the caller.
    if (tag_ && !std::exchange(started_, true))
      std::ranges::copy(tag_->write_frame(), std::back_inserter(out));

    // Read once, before the push: the budget in code_frame and the side information must state the
    // same number of borrowed bytes.
    const int borrowed = reservoir_.main_data_begin();
    const auto analysis = analyser_.take_frame(rate_control_.threshold_offset_db());
    const auto [header, granules] = rate_control_.code_frame(analysis, borrowed);
    if (tag_) tag_->count_frame(header.frame_bytes());
    reservoir_.push(header.head(side_info(header, borrowed, granules)), header.main_bytes(),
                    main_data(granules));
    reservoir_.drain(out);
  }

  // Declared first because the members below are built from it, and rate_control_ keeps a
  // reference. Stream lives behind a pointer, so moving an Encoder leaves that reference valid.
  const ScaleFactorBands layout_;
  Analyser analyser_;
  RateControl rate_control_;
  Reservoir reservoir_;
  std::optional<InfoTag> tag_;
  bool started_ = false;
};

Result<Encoder> Encoder::create(const EncoderConfig& config) {
  ZOV_TRY(validate(config));
  return Encoder(std::make_unique<Stream>(config));
}

Encoder::Encoder(std::unique_ptr<Stream> stream) : stream_(std::move(stream)) {}
// Defined here, where Stream is complete, as unique_ptr needs for deletion.
Encoder::Encoder(Encoder&&) noexcept = default;
Encoder& Encoder::operator=(Encoder&&) noexcept = default;
Encoder::~Encoder() = default;

void Encoder::encode(std::span<const float> interleaved, Bytes& out) {
  stream_->encode(interleaved, out);
}

std::optional<Bytes> Encoder::finish(Bytes& out) && {
  // Leaves the encoder without a stream, so neither encode nor finish may be called on it again.
  return std::exchange(stream_, nullptr)->finish(out);
}

}  // namespace zov::mp3
