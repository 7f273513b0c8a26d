/*
 * Decodes a whole sound from memory into one run of interleaved samples, block by block, until the
 * decoder has no more or a limit is passed. The limits are tested after a block is added, so the
 * result can exceed them by part of that block.
 */
#include <fmt/core.h>

#include <algorithm>

#include "zov_media/audio.h"

namespace zov::media {
namespace {

// A stream may change between mono and stereo on its way; the first block decides.
void append(DecodedAudio& audio, const AudioBlock& block) {
  audio.sample_rate = block.sample_rate;
  // Zero channels means that no block has come yet. A first block of six channels makes the sound
  // stereo.
  if (audio.channels == 0) audio.channels = std::min<std::size_t>(block.channels, 2);
  if (audio.channels == block.channels) {
    audio.samples.insert(audio.samples.end(), block.samples.begin(), block.samples.end());
    return;
  }
  for (std::size_t frame = 0; frame < block.frames(); ++frame) {
    for (std::size_t channel = 0; channel < audio.channels; ++channel) {
      // A mono block in a stereo sound gives its one channel twice; of six channels the first two
      // are kept.
      audio.samples.push_back(block.samples[frame * block.channels + std::min(channel, block.channels - 1)]);
    }
  }
}

constexpr std::size_t frames_of_any_file = 65536;

}  // namespace

std::size_t most_frames_of_real_sound(std::size_t file_bytes, std::size_t frames_per_byte) {
  // A file of 1000 bytes at 10 frames a byte may have 75536.
  return frames_of_any_file + frames_per_byte * file_bytes;
}

std::string far_past_real_sound(std::size_t most_frames, std::size_t frames_per_byte) {
  return fmt::format("the audio decodes to more than {} frames, {} for each byte of the file", most_frames,
                     frames_per_byte);
}

AudioResult<DecodedAudio> decode_audio(ByteSpan bytes, double max_seconds, std::size_t max_frames) {
  auto decoder = ZOV_TRY(AudioDecoder::open(bytes));
  DecodedAudio audio;
  while (const auto block = decoder.next()) {
    append(audio, *block);
    if (static_cast<double>(audio.frames()) > max_seconds * audio.sample_rate) break;
    // Passing this limit is no error here: the caller gets more than `max_frames` frames and can
    // tell by that.
    if (audio.frames() > max_frames) break;
  }
  if (audio.samples.empty()) return fail_with(nothing_decoded());
  return audio;
}

}  // namespace zov::media
