// `pitch STEM [PEER]`: the pitch tracker on one recorded voice, as the player runs it once a song: the file
// is decoded, split into its channels and tracked. Its peer is the whole process's time of a YIN tracker.
// With PEER, the lines "seconds hertz" that another tracker found in the same file, each at the middle of the
// stretch that it looked at (0 Hz for none), it also tells how often the two agree: of the moments where
// both find a note, the share where ours lies within a semitone of the other's.
#include <algorithm>
#include <cmath>
#include <sstream>

#include "bench.h"
#include "pitch/pitch_track.h"
#include "zov_base/file.h"
#include "zov_media/audio.h"

namespace zov::bench {
namespace {

struct Agreement {
  std::size_t both = 0;    // moments where both find a note
  std::size_t within = 0;  // of them, those a semitone apart at most
};

// A note runs from the start of its first frame to the middle of its last: what it tells of the voice starts
// half a frame, 1024 samples at about 11 kHz, after its start.
double half_frame_seconds(double rate) {
  return 512 / (rate / std::max(std::round(rate / 11025), 1.0));
}

Result<Agreement> agreement(const std::string& peer_path, const std::vector<player::NoteSegment>& notes,
                            double rate) {
  const double looked_from = half_frame_seconds(rate);
  const auto text = ZOV_TRY(read_file(peer_path));
  std::istringstream lines(std::string(text.begin(), text.end()));
  Agreement found;
  double seconds = 0, hertz = 0;
  auto note = notes.begin();
  while (lines >> seconds >> hertz) {
    if (!(hertz > 0)) continue;
    // The peer's moments come in order; of two notes that overlap by a hop, the first counts.
    while (note != notes.end() && note->end < seconds) ++note;
    for (auto at = note; at != notes.end() && at->start + looked_from <= seconds; ++at) {
      if (at->end < seconds) continue;
      ++found.both;
      if (std::abs(69 + 12 * std::log2(hertz / 440) - at->note) <= 1) ++found.within;
      break;
    }
  }
  return found;
}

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
  Figures figures{{"track_cpu_s", cpu_seconds() - start},
                  {"seconds", static_cast<double>(left.size()) / decoded->sample_rate},
                  {"notes", notes.size()}};
  if (arguments.size() > 1) {
    const auto [both, within] = ZOV_TRY(agreement(arguments[1], notes, decoded->sample_rate));
    figures.push_back({"both_found", both});
    figures.push_back(
        {"within_a_semitone", both ? static_cast<double>(within) / static_cast<double>(both) : 0.0});
  }
  return figures;
}

const Verb verb{"pitch", "STEM [PEER]", pitch};

}  // namespace
}  // namespace zov::bench
