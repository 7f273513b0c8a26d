/*
 * Decodes a song into separate left and right samples and reduces them to peaks for drawing.
 * decode_song_file reads the file and makes a budget from its size, while decode_song works on
 * bytes in memory with a budget that its caller holds. Each block must pass the budget before its
 * samples are stored, and the length limits are checked after it. A song is handed out as const
 * once decoding has ended, and waveform_of then cuts both channels by the same chunk.
 */
#include "core/decoded_song.h"

#include <algorithm>
#include <cmath>

#include "zov_base/file.h"
#include "zov_base/path.h"
#include "zov_base/utf8.h"
#include "zov_media/audio.h"
#include "zov_media/song_budget.h"

namespace zov::painter {
namespace {

// ms_per_peak must be from 1 to 1000: above that this is 0, and waveform_of divides by it.
constexpr std::uint32_t peaks_per_second = 1000 / ms_per_peak;

std::string reason(const media::AudioError& error) {
  switch (error.kind) {
    case media::AudioError::Kind::no_audio_track: return "no audio in the file";
    case media::AudioError::Kind::nothing_decoded: return "the file has no sound";
    default: return error.message;
  }
}

}  // namespace

std::uint32_t DecodedSong::duration_ms() const {
  // A rate of 0 counts as 1 to avoid dividing by zero. 66150 frames at 44100 make 1500 ms.
  const double ms =
      std::round(static_cast<double>(frames()) / std::max<std::uint32_t>(sample_rate, 1) * 1000);
  // Converting a double that is out of range to an integer is undefined, hence the clamp before
  // the cast.
  return static_cast<std::uint32_t>(std::clamp(ms, 0.0, 4294967295.0));
}

Result<std::shared_ptr<const DecodedSong>> decode_song_file(std::string_view path) {
  auto bytes = read_file(path);
  if (!bytes) return fail("{}: {}", path, bytes.error().message);
  // The size must be taken before the bytes are moved away on the next line.
  auto budget = media::SongBudget::of_files(bytes->size());
  return decode_song(std::move(*bytes), utf8::lossy(path::stem(path)), budget);
}

Result<std::shared_ptr<const DecodedSong>> decode_song(Bytes file_bytes, std::string name,
                                                       media::SongBudget& budget) {
  auto song = std::make_shared<DecodedSong>();
  // Moved first, so that the decoder opens on the bytes the song owns.
  song->file_bytes = std::move(file_bytes);
  song->name = std::move(name);
  auto decoder = media::AudioDecoder::open(song->file_bytes);
  if (!decoder) return fail(reason(decoder.error()));
  // Twenty minutes of silence at the highest rate that a header may name would fill memory from a few
  // kilobytes.
  const auto most_frames =
      media::most_frames_of_real_sound(song->file_bytes.size(), media::song_frames_per_byte);
  // Each block by its own channels: a stream may turn from one channel to two on its way.
  while (const auto block = decoder->next()) {
    const std::size_t channels = block->channels;
    const std::size_t frames = block->frames();
    // Both sides are checked before either grows, so left and right keep the same length.
    if (!media::grow_within(budget, song->left, frames) || !media::grow_within(budget, song->right, frames))
      return fail(media::past_song_budget(budget));
    for (std::size_t at = 0; at < block->samples.size(); at += channels) {
      song->left.push_back(block->samples[at]);
      // Samples are interleaved. One channel is copied to both sides; of six, the first two are
      // taken and the rest skipped.
      song->right.push_back(block->samples[at + (channels >= 2 ? 1 : 0)]);
    }
    song->sample_rate = block->sample_rate;
    // Too long a song is no error here: decoding stops and keeps the block that crossed the limit.
    if (static_cast<double>(song->frames()) > longest_song * song->sample_rate) break;
    if (song->frames() > most_frames)
      return fail(media::far_past_real_sound(most_frames, media::song_frames_per_byte));
  }
  // The whole song or none: one cut off where its file stops making sense would be painted and exported
  // short.
  if (const auto broken = decoder->broken()) return fail(broken->message);
  if (song->left.empty() || song->sample_rate == 0) return fail("the file has no sound");
  return std::shared_ptr<const DecodedSong>(std::move(song));
}

std::vector<float> build_waveform(std::span<const float> samples, std::size_t chunk) {
  // A chunk of 0 would keep the loop below from advancing.
  chunk = std::max<std::size_t>(chunk, 1);
  std::vector<float> peaks;
  // Rounded up, as a short remainder gets its own peak: 10 samples in chunks of 4 give 3.
  peaks.reserve((samples.size() + chunk - 1) / chunk);
  for (std::size_t at = 0; at < samples.size(); at += chunk) {
    float peak = 0;
    for (const float sample : samples.subspan(at, std::min(chunk, samples.size() - at))) {
      // A NaN sample never compares greater, so it cannot become the peak.
      if (std::abs(sample) > peak) peak = std::abs(sample);
    }
    peaks.push_back(peak);
  }
  return peaks;
}

Waveform waveform_of(const DecodedSong& song) {
  // A rate below peaks_per_second divides to 0, so each sample becomes its own peak.
  const std::size_t chunk = std::max<std::uint32_t>(1, song.sample_rate / peaks_per_second);
  return {build_waveform(song.left, chunk), build_waveform(song.right, chunk), ms_per_peak};
}

}  // namespace zov::painter
