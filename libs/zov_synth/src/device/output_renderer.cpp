/*
 * Turns each buffer that the device asks for into rendered audio. process guards the work and
 * falls back to silence after a panic; render goes through the buffer in blocks, and render_block
 * has the engine fill its buses before it copies them into the frames. Counters, load, mono
 * switches and the recorder's queue are shared with the rest of the player through EngineLive.
 */
#include "device/output_renderer.h"

#include "zov_base/text.h"
#include "zov_base/time.h"
#include "zov_platform/scheduling.h"
#include "zov_synth/engine/engine_live.h"

namespace zov::synth::audio {
namespace {

constexpr double overload = 0.95;  // of the time that a buffer lasts
constexpr float load_smoothing = 0.1f;

// Writes one bus into the first two channels of each frame of `out`; into the only one, of a mono device.
void interleave(Engine::Output bus, std::size_t frames, bool mono, std::span<float> out,
                std::size_t channels) {
  for (std::size_t i = 0; i < frames; ++i) {
    Frame frame{bus.left[i], bus.right[i]};
    if (mono || channels == 1) frame = Frame::mono(frame.mid());
    out[i * channels] = frame.left;
    if (channels > 1) out[i * channels + 1] = frame.right;
  }
}

}  // namespace

OutputRenderer::OutputRenderer(FloatBlocks blocks, std::uint32_t rate, const EngineLink& link, bool real_time)
    : blocks_(std::move(blocks)),
      rate_(rate),
      live_(link.live),
      engine_(static_cast<float>(rate), link, blocks_.channels() / 2),
      capture_scratch_(2 * max_block_frames),
      real_time_(real_time) {}

void OutputRenderer::process(std::span<std::byte> buffer) {
  live_->callback_count.fetch_add(1);
  // Runs on the first callback instead of in the constructor, because it must act on the thread
  // that calls process.
  if (!std::exchange(raised_, true)) platform::pro_audio_thread();
  if (!dead_ && !run_signal_code([&] { render(buffer); })) {
    dead_ = true;
    live_->stream_errors.fetch_add(1);
  }
  // Overwrites the whole buffer, so blocks finished before the panic are not heard either.
  if (dead_) blocks_.silence(buffer);
}

void OutputRenderer::on_error(std::string_view text) {
  if (contains(text, "underrun")) {
    live_->xruns.fetch_add(1);
  } else {
    live_->stream_errors.fetch_add(1);
  }
}

void OutputRenderer::render(std::span<std::byte> buffer) {
  const double start = steady_seconds();
  // Read once, so that all blocks of a buffer use the same mono switches.
  const auto mono_mask = live_->mono_mask.load();
  blocks_.fill(buffer, [&](std::span<float> block) { render_block(block, mono_mask); });
  if (real_time_) count_load(steady_seconds() - start, blocks_.frames_in(buffer));
}

void OutputRenderer::render_block(std::span<float> interleaved, std::uint32_t mono_mask) {
  const auto channels = blocks_.channels();
  const auto frames = interleaved.size() / channels;
  const auto is_mono = [mono_mask](std::size_t pair) { return (mono_mask >> pair & 1) != 0; };
  engine_.render(frames);
  if (live_->capture_on.load()) capture_block(engine_.bus(0), frames, is_mono(0));
  for (std::size_t pair = 0; pair < engine_.bus_count(); ++pair) {
    // The offset picks the channel pair: with 4 channels, bus 1 starts at sample 2, so its frame 3
    // lands in samples 14 and 15.
    interleave(engine_.bus(pair), frames, is_mono(pair), interleaved.subspan(2 * pair), channels);
  }
}

// A stalled recorder loses whole blocks, so that left and right never change places.
void OutputRenderer::capture_block(Engine::Output main, std::size_t frames, bool mono) {
  const auto samples = std::span(capture_scratch_).first(2 * frames);
  if (live_->capture.room() < samples.size()) return;
  interleave(main, frames, mono, samples, 2);
  live_->capture.write(samples);
}

void OutputRenderer::count_load(double seconds, std::size_t frames) {
  if (frames == 0) return;
  // Rendering time over playing time: 256 frames at 48000 Hz last 5.33 ms, so 4 ms of work is a
  // load of 0.75.
  const double load = seconds * rate_ / static_cast<double>(frames);
  if (load > overload) live_->xruns.fetch_add(1);
  // Moves a tenth of the way to the new value: from 0.5, a load of 0.75 gives 0.525.
  live_->load.store(std::lerp(live_->load.load(), static_cast<float>(load), load_smoothing));
}

}  // namespace zov::synth::audio
