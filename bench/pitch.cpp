// `pitch STEM`: the pitch tracker on one recorded voice, as the player runs it once a song: the file is
// decoded, split into its channels and tracked. Its peer is the whole process's time of a YIN tracker.
#include "bench.h"
#include "pitch/pitch_track.h"
#include "zov_base/file.h"
#include "zov_media/audio.h"

namespace zov::bench {
namespace {

Result<Figures> pitch(Arguments arguments) {
  const auto bytes = ZOV_TRY(read_file(arguments[0]));
  auto decoded = media::decode_audio(bytes);
  if (!decoded) return fail(decoded.error().message);
  const std::size_t channels = decoded->channels;
  std::vector<float> left(decoded->frames()), right(decoded->frames());
  for (std::size_t frame = 0; frame < left.size(); ++frame) {
    left[frame] = decoded->samples[frame * channels];
    right[frame] = decoded->samples[frame * channels + channels - 1];
  }
  const double start = cpu_seconds();
  const auto notes = player::pitchtrack::track(left, right, static_cast<float>(decoded->sample_rate));
  return Figures{{"track_cpu_s", cpu_seconds() - start},
                 {"seconds", static_cast<double>(left.size()) / decoded->sample_rate},
                 {"notes", notes.size()}};
}

const Verb verb{"pitch", "STEM", pitch};

}  // namespace
}  // namespace zov::bench
