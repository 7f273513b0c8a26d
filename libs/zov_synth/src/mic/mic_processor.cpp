/*
 * Takes captured audio through a voice strip and an instrument strip, mixes both, converts the mix
 * to the output rate and writes it to the voice ring, from which mic::process plays it. Each
 * buffer is cut into blocks, and both strips work in the same scratch arrays, so what one strip
 * leaves there must be used before the other runs. Settings, meters, the hook and the rings are
 * reached through MicShared.
 */
#include "zov_synth/mic/mic_processor.h"

#include "dsp/rate_converter.h"
#include "mic/mic_strip.h"
#include "zov_synth/mic/mic_shared.h"

namespace zov::synth {
namespace {

constexpr std::size_t block_frames = 512;
constexpr float input_meter_decay = 0.85f;  // per captured buffer
constexpr float strip_meter_decay = 0.9f;   // per block

// Whole interleaved frames.
struct Captured {
  std::span<const float> samples;
  std::size_t channels;

  // Needs at least one channel, which MicProcessor::process ensures.
  std::size_t frames() const { return samples.size() / channels; }
  Captured part(std::size_t first, std::size_t count) const {
    return {samples.subspan(first * channels, count * channels), channels};
  }
  // One broken sample from a driver would otherwise stay in the filters for good.
  float at(std::size_t frame, std::size_t channel) const {
    return finite_or(samples[frame * channels + channel], 0);
  }
};

void show_peak(std::atomic<float>& meter, float peak, float decay) {
  // A louder peak shows at once, and a quieter one lets the meter fall step by step: after a peak
  // of 1, silence at a decay of 0.85 shows 0.85, then about 0.72.
  meter.store(std::max(peak, meter * decay), std::memory_order_relaxed);
}

}  // namespace

// Holds the state that must last from one buffer to the next, such as the strips and the rate
// converter, along with the scratch arrays.
class MicProcessor::Chain {
 public:
  // The strips run at the capture rate, because conversion comes after the mix.
  Chain(float capture_rate, float output_rate, std::shared_ptr<MicShared> shared)
      : shared_(std::move(shared)),
        strips_{MicStrip(capture_rate, voice_strip), MicStrip(capture_rate, instrument_strip)},
        converter_(capture_rate, output_rate) {
    shared_->in_rate = round_to<std::uint32_t>(capture_rate);
  }

  void process(Captured buffer) {
    meter_inputs(buffer);
    // A buffer of 1200 frames runs as 512, 512 and 176; the scratch arrays hold no more than
    // block_frames.
    for (std::size_t done = 0; done < buffer.frames(); done += block_frames) {
      const auto block = buffer.part(done, std::min(block_frames, buffer.frames() - done));
      // run_strip adds to the mix, so the last block has to be cleared first.
      mix_.fill({});
      run_voice(block);
      run_instrument(block);
      hand_over(std::span(mix_).first(block.frames()));
    }
  }

 private:
  void meter_inputs(Captured buffer) {
    for (std::size_t channel = 0; channel < std::min(buffer.channels, MicShared::metered_inputs); ++channel) {
      float peak = 0;
      for (std::size_t i = 0; i < buffer.frames(); ++i)
        peak = std::max(peak, std::abs(buffer.at(i, channel)));
      show_peak(shared_->input_meters[channel], peak, input_meter_decay);
    }
  }

  void run_voice(Captured block) {
    const auto params = mic::preset_values(*shared_, voice_strip);
    run_strip(voice_strip, take_channel(block, params), params);
    if (!is_on(params)) return;
    const auto notes = strips_[voice_strip].notes();
    shared_->sung_note = notes ? notes->sung : no_note;
    shared_->target_note = notes ? static_cast<float>(notes->target) : no_note;
  }

  void run_instrument(Captured block) {
    // Read once for each block, so one block runs with one set of values throughout.
    const auto params = mic::preset_values(*shared_, instrument_strip);
    const auto mono = take_channel(block, params);
    const TapMode tap_mode = shared_->tap_mode;
    // The raw tap comes before the hook and the strip, and also runs while the strip is off. It
    // borrows stereo_, which run_strip overwrites afterwards.
    if (tap_mode == TapMode::raw) {
      std::ranges::transform(mono, stereo_.begin(), Frame::mono);
      tap(std::span(stereo_).first(mono.size()));
    }
    // The hook changes `mono` in place, so the strip hears its result.
    if (is_on(params) && shared_->hook_on) run_hook(mono);
    const auto heard = run_strip(instrument_strip, mono, params);
    // With the strip off this writes silence of the same length, so the tap keeps pace with the
    // input.
    if (tap_mode == TapMode::processed) tap(heard);
  }

  static bool is_on(const MicStripParams& params) { return params[MicParam::on] >= 0.5f; }

  std::span<float> take_channel(Captured block, const MicStripParams& params) {
    // A channel that the input lacks falls back to its last one: 3 on a stereo input reads channel
    // 1.
    const auto channel = std::min(saturate<std::size_t>(params[MicParam::channel]), block.channels - 1);
    for (std::size_t i = 0; i < block.frames(); ++i) mono_[i] = block.at(i, channel);
    return std::span(mono_).first(block.frames());
  }

  // Adds the strip to the mix, and gives what it added.
  std::span<const Frame> run_strip(std::size_t strip, std::span<float> mono, const MicStripParams& params) {
    // The result points into stereo_ and holds only until the next strip or raw tap writes there.
    const auto out = std::span(stereo_).first(mono.size());
    if (!is_on(params)) {
      shared_->strip_meters[strip] = 0;
      std::ranges::fill(out, Frame{});
      return out;
    }
    strips_[strip].process(mono, params, out);
    float peak = 0;
    for (std::size_t i = 0; i < mono.size(); ++i) {
      mix_[i] += out[i];
      peak = std::max(peak, std::abs(mono[i]));
    }
    show_peak(shared_->strip_meters[strip], peak, strip_meter_decay);
    return out;
  }

  void run_hook(std::span<float> mono) {
    // Does not wait for the lock, which would hold up the audio; if it is taken, this block passes
    // without the hook.
    const std::unique_lock lock(shared_->hook_lock, std::try_to_lock);
    if (!lock || !shared_->hook) return;
    // The hook works on stereo: `mono` itself serves as the left side and this copy as the right.
    std::ranges::copy(mono, hook_right_.begin());
    const StereoSpan block{mono, std::span(hook_right_).first(mono.size())};
    shared_->hook->process(block);
    // Folds both sides back into one, and turns a broken value into 0 before it can reach the
    // strip's filters.
    for (std::size_t i = 0; i < mono.size(); ++i) mono[i] = finite_or(block[i].mid(), 0);
  }

  void tap(std::span<const Frame> frames) {
    // Counts the frames that the ring did not take.
    shared_->tap_overflows += static_cast<std::uint32_t>(frames.size() - shared_->tap.write(frames));
  }

  // What a full ring has no room for is lost.
  void hand_over(std::span<const Frame> mix) {
    for (const Frame frame : mix) {
      // One pushed frame need not give exactly one converted frame, so each is written as it comes
      // out.
      converter_.push(frame, [this](Frame converted) { shared_->voice.write({&converted, 1}); });
    }
  }

  std::shared_ptr<MicShared> shared_;
  std::array<MicStrip, mic_strip_count> strips_;
  RateConverter converter_;
  std::array<float, block_frames> mono_{};
  std::array<float, block_frames> hook_right_{};
  std::array<Frame, block_frames> stereo_{};
  std::array<Frame, block_frames> mix_{};
};

MicProcessor::MicProcessor(float capture_rate, float output_rate, std::shared_ptr<MicShared> shared)
    : chain_(std::make_unique<Chain>(capture_rate, output_rate, std::move(shared))) {}

// Defined here because unique_ptr needs the complete Chain to destroy it.
MicProcessor::~MicProcessor() = default;

void MicProcessor::process(std::span<const float> interleaved, std::size_t channels) {
  // A count of 0 becomes 1, since frames() divides by it and take_channel subtracts 1 from it.
  chain_->process({interleaved, std::max<std::size_t>(channels, 1)});
}

}  // namespace zov::synth
