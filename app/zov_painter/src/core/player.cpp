/*
 * Plays a decoded song through the default output device. open_audio_output makes the shared state
 * and hands it with the song to a stream callback, which has fill_frames produce floats and then
 * encodes them in the device's format. The caller steers playback only through the atomics of
 * PlayerState, while the device's thread moves the position on and clears `playing` at the end.
 */
#include "core/player.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zov::painter {
namespace {

using synth::audio::SampleFormat;

constexpr SampleFormat served_formats[] = {SampleFormat::f32, SampleFormat::f64, SampleFormat::i16,
                                           SampleFormat::i32, SampleFormat::u16};
constexpr std::size_t block_samples = 4096;

// Shares ownership of the player and the song, so both live as long as the stream holds the
// callback. The codec is only referenced and must outlive it.
class SongCallback : public synth::audio::StreamCallback {
 public:
  SongCallback(std::shared_ptr<PlayerState> player, std::shared_ptr<const DecodedSong> song, double ratio,
               std::size_t channels, const synth::audio::SampleCodec& codec)
      : player_(std::move(player)),
        song_(std::move(song)),
        ratio_(ratio),
        channels_(channels),
        codec_(codec) {}

  // Converted a block at a time, so that the thread needs no memory of its own beyond this one.
  void process(std::span<std::byte> buffer) override {
    // Rounded down to whole frames so that every block starts at the first channel: 6 channels
    // give 682 frames, or 4092 samples.
    const std::size_t block_frames = block_samples / channels_;
    std::size_t samples = buffer.size() / codec_.sample_size;
    while (samples > 0) {
      const std::size_t count = std::min(samples, block_frames * channels_);
      const std::span<float> floats(block_.data(), count);
      fill_frames(*player_, *song_, ratio_, floats, channels_);
      codec_.encode(floats, buffer.first(count * codec_.sample_size));
      buffer = buffer.subspan(count * codec_.sample_size);
      samples -= count;
    }
  }

 private:
  std::shared_ptr<PlayerState> player_;
  std::shared_ptr<const DecodedSong> song_;
  double ratio_;
  std::size_t channels_;
  const synth::audio::SampleCodec& codec_;
  std::array<float, block_samples> block_{};
};

}  // namespace

std::uint32_t PlayerState::position_ms(std::uint32_t sample_rate) const {
  const double ms = position.load() / std::max<std::uint32_t>(sample_rate, 1) * 1000;
  return static_cast<std::uint32_t>(std::clamp(ms, 0.0, 4294967295.0));
}

// The position is not limited to the song's length; from beyond the end, fill_frames gives silence
// and stops. At 44100 a second, 1500 ms is frame 66150.
void PlayerState::seek_ms(std::uint32_t sample_rate, std::uint32_t ms) {
  position.store(sample_rate * (ms / 1000.0));
}

void fill_frames(PlayerState& player, const DecodedSong& song, double ratio, std::span<float> out,
                 std::size_t channels) {
  const bool playing = player.playing.load();
  // A song at 44100 on a device at 48000 advances 0.91875 frames per output frame. Speed scales
  // the same step, so it changes the pitch too.
  const double step = ratio * player.speed.load();
  const ListenMode listen = player.listen.load();
  const double start = player.position.load();
  if (!playing) {
    std::ranges::fill(out, 0.0f);
    return;
  }

  double position = start;
  const std::size_t frames = song.frames();
  for (std::size_t at = 0; at < out.size(); at += channels) {
    const auto i = static_cast<std::size_t>(std::max(position, 0.0));
    float l = 0;
    float r = 0;
    // Interpolation needs the following frame, so the last one serves only as a neighbour.
    // Position 10.25 gives frame 10 plus a quarter of the way to frame 11.
    if (i + 1 < frames) {
      const auto f = static_cast<float>(position - static_cast<double>(i));
      l = song.left[i] + (song.left[i + 1] - song.left[i]) * f;
      r = song.right[i] + (song.right[i + 1] - song.right[i]) * f;
      position += step;
    } else {
      player.playing.store(false);
    }
    if (listen == ListenMode::left) r = l;
    if (listen == ListenMode::right) l = r;
    // Channels after the second stay silent, and a one-channel device gets `l` alone.
    const auto frame = out.subspan(at, std::min(channels, out.size() - at));
    std::ranges::fill(frame, 0.0f);
    frame[0] = l;
    if (frame.size() > 1) frame[1] = r;
  }
  double expected = start;
  // Stores the new position only if nobody moved it meanwhile. A plain store would undo a seek
  // made while this block was being filled.
  player.position.compare_exchange_strong(expected, position);
}

Result<AudioOutput> open_audio_output(synth::audio::AudioBackend& backend,
                                      std::shared_ptr<const DecodedSong> song) {
  auto player = std::make_shared<PlayerState>();
  const auto devices = ZOV_TRY(backend.devices(synth::audio::Direction::output));
  const auto device = std::ranges::find_if(devices, &synth::audio::Device::is_default);
  if (device == devices.end()) return fail("no sound output device");
  const auto config = ZOV_TRY(device->default_config);
  // Checked before codec_of, whose result is dereferenced below.
  if (std::ranges::find(served_formats, config.format) == std::end(served_formats)) {
    return fail("unsupported sample format {}", synth::audio::format_name(config.format));
  }
  const auto* codec = synth::audio::codec_of(config.format);
  const double ratio = static_cast<double>(song->sample_rate) / std::max<std::uint32_t>(config.rate, 1);
  const std::size_t channels = std::max<std::uint16_t>(config.channels, 1);
  // The callback gets its own shared pointers, so the player returned to the caller is the very
  // one that the stream reads.
  auto stream = ZOV_TRY(backend.build(*device, config, std::nullopt,
                                      std::make_unique<SongCallback>(player, song, ratio, channels, *codec)));
  ZOV_TRY(stream->start());
  return AudioOutput{std::move(stream), std::move(player), std::move(song), config.rate};
}

}  // namespace zov::painter
