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

Result<WavData> decode(ByteSpan file) {
  // A bank of files that hold hours of silence each would ask for more memory than any machine has.
  const auto most_frames = media::most_frames_of_real_sound(file.size(), media::sample_frames_per_byte);
  const auto audio = media::decode_audio(file, std::numeric_limits<double>::infinity(), most_frames);
  if (!audio) return fail(describe(audio.error()));
  if (audio->frames() > most_frames)
    return fail(media::far_past_real_sound(most_frames, media::sample_frames_per_byte));
  std::vector<std::int16_t> values(audio->samples.size());
  convert_to_int16(audio->samples, values);
  return WavData{.sample = make_sample(std::move(values), audio->channels),
                 .sample_rate = audio->sample_rate};
}

}  // namespace

Result<WavData> decode_any(std::string_view path) {
  const auto is_named = [&](std::string_view extension) { return path::has_extension(path, extension); };
  if (std::ranges::none_of(decoded_extensions, is_named)) return read_file(path);
  const auto file = ZOV_TRY(read_source(path));
  return with_context("decode", path, decode(file));
}

}  // namespace zov::synth::wav
