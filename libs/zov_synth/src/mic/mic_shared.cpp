/*
 * Keeps the settings and live state of the microphone strips. Values come in through `set_param`,
 * which holds them to their spec, and the helpers in `mic` read them back. `start` and `reset`
 * share one restart of the jitter buffer, so neither carries on with an old fill target.
 */
#include "zov_synth/mic/mic_shared.h"

#include "zov_base/numeric.h"

namespace zov::synth {
namespace {

void restart_jitter_buffer(MicShared& shared) {
  shared.primed = false;
  shared.target_fill = 0;
  shared.good_blocks = 0;
}

}  // namespace

MicShared::MicShared() {
  for (std::size_t strip = 0; strip < mic_strip_count; ++strip) {
    std::ranges::copy(MicStripParams::defaults(strip).values, strips[strip].begin());
  }
}

float MicShared::param(std::size_t strip, MicParam which) const {
  return strips.at(strip).at(static_cast<std::size_t>(which));
}

void MicShared::set_param(std::size_t strip, MicParam which, float value) {
  const auto index = static_cast<std::size_t>(which);
  const auto& spec = mic_param_specs.at(index);
  // The finite check comes first because a clamp lets NaN through; such a value becomes the spec's
  // minimum.
  strips.at(strip)[index] = std::clamp(finite_or(value, spec.min), spec.min, spec.max);
}

// The old hook ends up in `replacement`, which outlives `lock`, so its destructor runs after the
// mutex is released.
void MicShared::set_hook(std::unique_ptr<MicHook> replacement) {
  const std::lock_guard lock(hook_lock);
  hook.swap(replacement);
}

void MicShared::start(std::uint32_t engine_rate) {
  out_rate = std::max(engine_rate, lowest_rate);
  restart_jitter_buffer(*this);
  device_lost = false;
  // Raised last, once the rate and the buffer state are in place.
  running = true;
}

void MicShared::reset() {
  running = false;
  restart_jitter_buffer(*this);
  for (auto& meter : strip_meters) meter = 0;
  for (auto& meter : input_meters) meter = 0;
  sung_note = no_note;
}

MicStripParams mic::preset_values(const MicShared& shared, std::size_t strip) {
  MicStripParams params;
  std::ranges::copy(shared.strips[strip == voice_strip ? voice_strip : instrument_strip],
                    params.values.begin());
  return params;
}

std::size_t mic::latency_preset(const MicShared& shared) {
  return round_to<std::size_t>(bounded(shared.param(voice_strip, MicParam::latency), 0, 2));
}

}  // namespace zov::synth
