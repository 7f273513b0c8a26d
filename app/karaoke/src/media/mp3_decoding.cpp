/*
 * Opens music files and decodes them on a worker thread. open_track prepares a decoder at the
 * wanted place, start_decoding moves it to the thread, and decode_into fills the BlockPipe shared
 * with the output until the track ends or stop is set.
 */
#include "media/mp3_decoding.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "zov_base/thread.h"
#include "zov_i18n/tr.h"
#include "zov_media/audio.h"

namespace zov::player {

// Defaulted here because the header only declares AudioDecoder, and destroying the unique_ptr
// needs the complete type.
OpenedTrack::OpenedTrack() = default;
OpenedTrack::OpenedTrack(OpenedTrack&&) noexcept = default;
OpenedTrack& OpenedTrack::operator=(OpenedTrack&&) noexcept = default;
OpenedTrack::~OpenedTrack() = default;

Result<OpenedTrack> open_track(const std::string& path, double seconds) {
  auto decoder = media::AudioDecoder::open_file(path);
  if (!decoder) {
    if (decoder.error().kind == media::AudioError::Kind::no_audio_track)
      return fail(std::string(tr("ไม่พบเสียงในไฟล์")));
    return fail(decoder.error().message);
  }
  OpenedTrack track;
  track.rate = decoder->sample_rate();
  if (track.rate == 0) return fail(std::string(tr("ไม่ทราบความถี่เสียงของไฟล์")));
  track.channels = decoder->channels() == 0 ? 2 : decoder->channels();
  // A refused seek is no error: the track plays from the beginning and start_us stays 0. An
  // accepted 1.5 seconds gives 1500000.
  if (seconds > 0 && std::isfinite(seconds) && decoder->seek(seconds)) {
    track.start_us = static_cast<std::uint64_t>(std::llround(seconds * 1e6));
  }
  track.decoder = std::make_unique<media::AudioDecoder>(std::move(*decoder));
  return track;
}

void decode_into(media::AudioDecoder& decoder, BlockPipe& pipe) {
  while (!pipe.stop.load()) {
    const auto block = decoder.next();
    if (!block) break;
    if (block->channels == 0 || block->samples.empty()) continue;
    // Spent chunks are refilled, so their sample buffers can be reused.
    ChunkPtr chunk = pipe.take_spent();
    chunk->samples.assign(block->samples.begin(), block->samples.end());
    chunk->channels = static_cast<std::uint32_t>(block->channels);
    // The output takes one block at a time; when 64 wait, so does the decoder.
    while (!pipe.full.try_push(std::move(chunk))) {
      // Checked while waiting too, since a full queue that nobody empties would hold the thread
      // here forever.
      if (pipe.stop.load()) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  // Stored after the last push, with release order, so a reader that acquires it also sees the
  // blocks queued before.
  pipe.finished.store(true, std::memory_order_release);
}

void start_decoding(OpenedTrack track, std::shared_ptr<BlockPipe> pipe) {
  // The thread holds its own share of the pipe, which therefore outlives a player that lets go of
  // it.
  auto started = start_worker("mp3-decode",
                              [decoder = std::move(track.decoder), pipe] { decode_into(*decoder, *pipe); });
  // No thread will ever set the flag in this case, so it is set here to mark the empty pipe as
  // ended.
  if (!started) pipe->finished.store(true);
}

Receiver<std::optional<double>> probe_duration(std::string path) {
  return start_job("mp3-probe", [path = std::move(path)] { return media::AudioDecoder::probe_length(path); });
}

}  // namespace zov::player
