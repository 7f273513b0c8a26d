#include <limits>

#include "instrument/files.h"
#include "instrument/int16.h"
#include "zov_base/path.h"
#include "zov_media/audio.h"
#include "zov_synth/instrument/wav.h"

namespace zov::synth::wav {
namespace {

constexpr std::string_view decoded_extensions[] = {"ogg", "oga", "flac"};

std::string describe(const media::AudioError& error) {
  using enum media::AudioError::Kind;
  switch (error.kind) {
    case no_audio_track: return "no audio in the file";
    case no_decoder: return "no decoder for this audio: " + error.message;
    case nothing_decoded: return "no audio could be decoded";
    default: return "unknown audio file: " + error.message;
  }
}

// Straight into 16 bits, block by block, so that no more than the kept values is held. A stream may change
// between mono and stereo on its way; the first block decides, as it does for every decoded file.
void append(std::vector<std::int16_t>& values, std::size_t channels, const media::AudioBlock& block) {
  const auto at = values.size();
  values.resize(at + block.frames() * channels);
  const auto out = std::span(values).subspan(at);
  if (block.channels == channels) return convert_to_int16(block.samples, out);
  std::vector<float> picked(out.size());
  for (std::size_t frame = 0; frame < block.frames(); ++frame) {
    for (std::size_t channel = 0; channel < channels; ++channel) {
      picked[frame * channels + channel] =
          block.samples[frame * block.channels + std::min(channel, block.channels - 1)];
    }
  }
  convert_to_int16(picked, out);
}

Result<WavData> decode(ByteSpan file, std::size_t most_values) {
  // A bank of files that hold hours of silence each would ask for more memory than any machine has.
  const auto most_frames = media::most_frames_of_real_sound(file.size(), media::sample_frames_per_byte);
  auto decoder = media::AudioDecoder::open(file);
  if (!decoder) return fail(describe(decoder.error()));
  std::vector<std::int16_t> values;
  std::size_t channels = 0;
  std::uint32_t rate = 0;
  while (const auto block = decoder->next()) {
    rate = block->sample_rate;
    if (channels == 0) channels = std::min<std::size_t>(block->channels, 2);
    append(values, channels, *block);
    if (values.size() / channels > most_frames)
      return fail(media::far_past_real_sound(most_frames, media::sample_frames_per_byte));
    if (values.size() > most_values) break;
  }
  if (values.empty()) return fail("no audio could be decoded");
  values.shrink_to_fit();
  return WavData{.sample = make_sample(std::move(values), channels), .sample_rate = rate};
}

}  // namespace

Result<WavData> decode_any(std::string_view path, std::size_t most_values) {
  const auto is_named = [&](std::string_view extension) { return path::has_extension(path, extension); };
  if (std::ranges::none_of(decoded_extensions, is_named)) return read_file(path);
  const auto file = ZOV_TRY(read_source(path));
  return with_context("decode", path, decode(file, most_values));
}

}  // namespace zov::synth::wav
