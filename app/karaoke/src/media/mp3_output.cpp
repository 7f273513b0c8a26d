/*
 * Opens the default output device and runs a callback that pulls frames from the current source,
 * equalises and scales them, and encodes them in the device's format. The UI and the callback meet
 * in shared atomics and two queues. `install` puts a source in `incoming`; the callback takes it
 * at the start of a buffer and passes the old one to `outgoing`, where `release_spent` frees it
 * away from the device's thread.
 */
#include "media/mp3_output.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "zov_base/text.h"
#include "zov_i18n/tr.h"
#include "zov_synth/device/audio_backend.h"
#include "zov_synth/device/devices.h"
#include "zov_synth/device/sample_format.h"
#include "zov_synth/dsp/denormals.h"

namespace zov::player {
namespace {

using namespace synth::audio;

// The size of the work buffer in frames, fixed so that a device buffer of any length needs no
// allocation: 1200 frames are done as 512, 512 and 176.
constexpr std::size_t chunk_frames = 512;

bool plays(SampleFormat format) {
  switch (format) {
    case SampleFormat::i16:
    case SampleFormat::i32:
    case SampleFormat::u16:
    case SampleFormat::f32:
    case SampleFormat::f64: return true;
    default: return false;
  }
}

// The UI may reset the peak to 0 between the load and the exchange. A failed exchange reloads
// `seen`, so the level is compared again with what is there now, and a larger peak is not lowered.
void raise_peak(std::atomic<float>& peak, float level) {
  float seen = peak.load(std::memory_order_relaxed);
  while (level > seen && !peak.compare_exchange_weak(seen, level, std::memory_order_relaxed)) {
  }
}

// Runs on the device's thread: never allocates, frees, locks or waits.
class Mp3Callback : public StreamCallback {
 public:
  Mp3Callback(std::shared_ptr<Mp3Shared> shared, std::uint32_t rate, std::size_t channels,
              const SampleCodec& codec)
      : shared_(std::move(shared)),
        channels_(std::max<std::size_t>(channels, 1)),
        codec_(codec),
        eq_(static_cast<float>(rate)),
        device_(chunk_frames * channels_),
        silent_frame_(channels_ * codec.sample_size) {
    const std::vector<float> silence(channels_, 0.0f);
    // Encoded once here, so that the callback only has to copy bytes for a cut frame.
    codec_.encode(silence, silent_frame_);
  }

  ~Mp3Callback() override {
    // The stream is gone, so this is no longer the device's thread.
    while (shared_->incoming.try_pop()) {
    }
  }

  void process(std::span<std::byte> buffer) override {
    // Filter memories that fade after loud music end in denormals, which many processors handle
    // slowly. Set here because the sums are done on this thread.
    synth::flush_denormals_to_zero();
    take_new_source();
    // Pause and volume are read once, so one value holds for the whole buffer.
    const bool paused = shared_->paused.load(std::memory_order_relaxed);
    const float volume = shared_->volume.load(std::memory_order_relaxed);
    eq_.refresh(*shared_->eq);

    const std::size_t frame_bytes = channels_ * codec_.sample_size;
    std::size_t frames = buffer.size() / frame_bytes;
    std::byte* out = buffer.data();
    float peak_left = 0, peak_right = 0;
    while (frames > 0) {
      const std::size_t count = std::min(frames, chunk_frames);
      for (std::size_t i = 0; i < count; ++i) {
        // Stays silent when paused, without a source, or when the source has nothing to give. A
        // pause does not advance the source, so play goes on from the same frame.
        Frame frame{0, 0};
        if (!paused && source_.source) {
          if (const auto next = source_.source->next_frame()) {
            frame = eq_.process(next->first, next->second);
            frame.first *= volume;
            frame.second *= volume;
          } else if (source_.source->ended()) {
            // No frame can also mean that the first block has not arrived, so `ended()` decides.
            // The id lets the UI tell this end from that of an earlier source.
            shared_->ended_id.store(source_.id, std::memory_order_release);
          }
        }
        // Measured after equaliser and volume. NaN does not count for the meter.
        if (!std::isnan(frame.first)) peak_left = std::max(peak_left, std::abs(frame.first));
        if (!std::isnan(frame.second)) peak_right = std::max(peak_right, std::abs(frame.second));
        float* const at = device_.data() + i * channels_;
        // Mono gets the mean of both sides; a device with more than two channels gets silence on
        // the rest.
        if (channels_ == 1) {
          at[0] = (frame.first + frame.second) * 0.5f;
        } else {
          at[0] = frame.first;
          at[1] = frame.second;
          std::fill(at + 2, at + channels_, 0.0f);
        }
      }
      const std::size_t bytes = count * frame_bytes;
      codec_.encode(std::span(device_.data(), count * channels_), std::span(out, bytes));
      out += bytes;
      frames -= count;
    }
    // A last frame cut short gets what fits of a silent one.
    const std::size_t rest = static_cast<std::size_t>(buffer.data() + buffer.size() - out);
    // With 4-byte frames a buffer of 1027 bytes leaves 3 to fill; with whole frames nothing is
    // copied.
    std::memcpy(out, silent_frame_.data(), std::min(rest, silent_frame_.size()));
    raise_peak(shared_->peak_left, peak_left);
    raise_peak(shared_->peak_right, peak_right);
    // Without a source the position is left alone here; `take_new_source` has already set it to 0.
    if (source_.source) shared_->position_us.store(source_.source->position_us(), std::memory_order_relaxed);
  }

  void on_error(std::string_view text) override {
    // An underrun passes, so the stream is kept. Other errors mark the device as lost, which
    // `poll_player` acts on.
    if (text.find("underrun") == std::string_view::npos) shared_->lost.store(true);
  }

 private:
  void take_new_source() {
    // Takes all that wait, so of several quick choices the last one plays and the others go
    // straight to `outgoing`. The callback's initial empty handover, with id 0, is not sent back.
    while (auto next = shared_->incoming.try_pop()) {
      // The queue is four times deeper than the UI's, which empties it every frame.
      if (source_.source || source_.id != 0) shared_->outgoing.try_push(std::move(source_));
      source_ = std::move(*next);
      if (!source_.source) shared_->position_us.store(0, std::memory_order_relaxed);
    }
  }

  std::shared_ptr<Mp3Shared> shared_;
  std::size_t channels_;
  const SampleCodec& codec_;
  Mp3Eq eq_;
  Mp3Shared::Handover source_;
  std::vector<float> device_;
  std::vector<std::byte> silent_frame_;  // in the device's format: unsigned silence is not all zeros
};

}  // namespace

// The shared state is made before the callback, which holds its own reference to it. The stream is
// kept only once it has started; on a failure before that, the half-built output is destroyed on
// return.
Result<std::unique_ptr<Mp3Output>> Mp3Output::open(AudioBackend& backend, std::shared_ptr<Mp3EqSettings> eq) {
  auto device = find_device(backend, Direction::output, std::nullopt);
  if (!device) return fail(std::string(tr("ไม่พบอุปกรณ์เสียงออก")));
  if (!device->default_config) return fail(device->default_config.error().message);
  const StreamConfig config = *device->default_config;
  const SampleCodec* const codec = plays(config.format) ? codec_of(config.format) : nullptr;
  if (codec == nullptr) return fail(trf("รูปแบบเสียงที่ไม่รองรับ: {}", ascii_upper(format_name(config.format))));
  std::unique_ptr<Mp3Output> output(new Mp3Output());
  output->shared_ = std::make_shared<Mp3Shared>(std::move(eq));
  output->rate_ = config.rate;
  auto callback = std::make_unique<Mp3Callback>(output->shared_, config.rate, config.channels, *codec);
  auto stream = backend.build(*device, config, std::nullopt, std::move(callback));
  if (!stream) return fail(stream.error().message);
  if (auto started = (*stream)->start(); !started) return fail(started.error().message);
  output->stream_ = std::move(*stream);
  return output;
}

Mp3Output::~Mp3Output() {
  // The stream goes first: if the queue were emptied before it, the callback could still hand over
  // another source afterwards.
  stream_.reset();
  release_spent();
}

std::uint64_t Mp3Output::install(std::unique_ptr<Mp3Source> source) {
  release_spent();
  // Counted up before use, so the first id is 1 and 0 stays free to mean that nothing was
  // installed.
  const std::uint64_t id = ++next_id_;
  // Full only if the device has stopped calling back; the newest choice then waits in place of the oldest.
  Mp3Shared::Handover handover{std::move(source), id};
  while (!shared_->incoming.try_push(std::move(handover))) shared_->incoming.try_pop();
  return id;
}

void Mp3Output::release_spent() {
  while (shared_->outgoing.try_pop()) {
  }
}

std::pair<float, float> Mp3Output::take_peaks() {
  // Read and reset in one step, so a peak raised by the callback in between is not lost.
  return {shared_->peak_left.exchange(0), shared_->peak_right.exchange(0)};
}

}  // namespace zov::player
