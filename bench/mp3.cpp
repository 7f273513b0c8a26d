// zov_bench mp3: encodes a sound file at a constant bit rate, a block at a time as the recorder does, and
// times `lame -b 192` on it.
#include <algorithm>

#include "bench.h"
#include "peer.h"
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

  Bytes stream;
  double seconds = 0;
  while (const auto block = decoder->next()) {
    encoder.encode(block->samples, stream);
    seconds += static_cast<double>(block->frames()) / block->sample_rate;
  }
  if (const auto tag = std::move(encoder).finish(stream)) std::ranges::copy(*tag, stream.begin());
  ZOV_TRY(write_file(arguments[1], stream));
  const double own = cpu_seconds();
  Figures figures{{"audio_s", seconds}, {"cpu_s", own}, {"bytes", stream.size()}};
  const auto peer_file = std::string(arguments[1]) + ".peer.mp3";
  add_peer(figures, own, "lame -b 192", peer_seconds("lame", {"--silent", "-b", "192", arguments[0], peer_file}));
  (void)remove_file(peer_file);
  return figures;
}

const Verb mp3_verb("mp3", "IN.wav OUT.mp3 KBPS", encode_mp3);

}  // namespace
}  // namespace zov::bench
