// zov_bench mp3: encodes a sound file at a constant bit rate, a block at a time as the recorder does.
#include <algorithm>

#include "bench.h"
#include "craft_mp3/encoder.h"
#include "zov_base/file.h"
#include "zov_base/numeric.h"
#include "zov_media/audio.h"

namespace zov::bench {
namespace {

Result<Figures> encode_mp3(Arguments arguments) {
  const auto kbps = parse_number<std::uint32_t>(arguments[2]);
  if (!kbps) return fail("not a bit rate: {}", arguments[2]);
  auto decoder = media::AudioDecoder::open_file(arguments[0]);
  if (!decoder) return fail("{}: {}", arguments[0], decoder.error().message);
  auto encoder = ZOV_TRY(mp3::Encoder::create({.sample_rate = decoder->sample_rate(),
                                               .bitrate = *kbps,
                                               .channels = saturate<std::uint16_t>(decoder->channels())}));

  // The whole stream stays in memory until the end, because `finish` may yield a tag that belongs
  // at its start.
  Bytes stream;
  double seconds = 0;
  while (const auto block = decoder->next()) {
    encoder.encode(block->samples, stream);
    // Summed from each block's own frames and rate: 1152 frames at 48000 Hz add 0.024 s.
    seconds += static_cast<double>(block->frames()) / block->sample_rate;
  }
  // The tag is copied over the first bytes, not inserted, so this must come before the file is
  // written.
  if (const auto tag = std::move(encoder).finish(stream)) std::ranges::copy(*tag, stream.begin());
  ZOV_TRY(write_file(arguments[1], stream));
  // `cpu_s` is read after the write with no start subtracted, so decoding counts in it as well as
  // encoding.
  return Figures{{"audio_s", seconds}, {"cpu_s", cpu_seconds()}, {"bytes", stream.size()}};
}

const Verb mp3_verb("mp3", "IN.wav OUT.mp3 KBPS", encode_mp3);

}  // namespace
}  // namespace zov::bench
