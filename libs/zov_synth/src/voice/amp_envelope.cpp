/*
 * Renders one level per frame by stepping through the stages. render hands the unfilled rest of
 * the span to the current stage, which writes the front, returns its count and moves stage_ on
 * when it ends. level_ carries the last level across calls and stages, so a release starts from
 * wherever the level stands.
 */
#include "voice/amp_envelope.h"

#include <algorithm>
#include <cmath>

#include "zov_base/numeric.h"

namespace zov::synth {
namespace {

constexpr float inaudible = 1e-5f;  // 100 dB down
constexpr float log_inaudible = -11.512925f;

constexpr float shortest_attack = 0.0005f;
constexpr float shortest_release = 0.001f;
constexpr float quick_release = 0.006f;

// After `seconds` x `rate` multiplications the level has shrunk by e^-11.51, or 1e-5. A time of 0
// gives 0, which drops the level within one frame.
float fall_coefficient(float seconds, float rate) {
  return seconds > 0 ? std::exp(log_inaudible / (seconds * rate)) : 0;
}

std::uint32_t stage_frames(float seconds, float rate) {
  return std::max(saturate<std::uint32_t>(seconds * rate), 1u);
}

// level x ratio^(i + 1). Each pass doubles what is there, so no frame waits for the one before it.
void fill_geometric(std::span<float> levels, float level, double ratio) {
  // With four levels, the first is level x ratio, a pass by ratio makes the second, and a pass by
  // ratio^2 makes the third and fourth. `levels` must not be empty.
  levels[0] = level * static_cast<float>(ratio);
  for (std::size_t done = 1; done < levels.size(); done *= 2, ratio *= ratio) {
    const auto factor = static_cast<float>(ratio);
    const auto count = std::min(done, levels.size() - done);
    for (std::size_t i = 0; i < count; ++i) levels[done + i] = levels[i] * factor;
  }
}

}  // namespace

AmpEnvelope::AmpEnvelope(const EnvelopeShape& shape, float rate)
    : stage_(EnvelopeStage::delay),
      delay_left_(stage_frames(shape.delay, rate)),
      hold_left_(stage_frames(shape.hold, rate)),
      attack_step_(1 / (std::max(shape.attack, shortest_attack) * rate)),
      decay_coef_(fall_coefficient(shape.decay, rate)),
      sustain_level_(bounded(shape.sustain, 0, 1)),
      release_coef_(fall_coefficient(std::max(shortest_release, shape.release), rate)) {}

void AmpEnvelope::release() {
  if (!finished()) stage_ = EnvelopeStage::release;
}

void AmpEnvelope::release_quickly(float rate) {
  // A release that is already running takes on this rate too, from its present level.
  release_coef_ = fall_coefficient(quick_release, rate);
  release();
}

std::size_t AmpEnvelope::render(std::span<float> levels) {
  std::size_t done = 0;
  while (done < levels.size() && !finished()) done += render_stage(levels.subspan(done));
  return done;
}

std::size_t AmpEnvelope::render_stage(std::span<float> levels) {
  switch (stage_) {
    case EnvelopeStage::delay: return wait(levels, delay_left_, EnvelopeStage::attack);
    case EnvelopeStage::attack: return rise(levels);
    case EnvelopeStage::hold: return wait(levels, hold_left_, EnvelopeStage::decay);
    case EnvelopeStage::decay: return fall(levels, decay_coef_, sustain_level_);
    case EnvelopeStage::sustain: std::ranges::fill(levels, level_); return levels.size();
    case EnvelopeStage::release: return fall(levels, release_coef_, 0);
    case EnvelopeStage::finished: break;
  }
  return 0;
}

std::size_t AmpEnvelope::wait(std::span<float> levels, std::uint32_t& frames_left, EnvelopeStage next) {
  const auto count = std::min<std::size_t>(levels.size(), frames_left);
  std::fill_n(levels.begin(), count, level_);
  frames_left -= static_cast<std::uint32_t>(count);
  if (frames_left == 0) stage_ = next;
  return count;
}

std::size_t AmpEnvelope::rise(std::span<float> levels) {
  // From 0 in steps of 0.3, ceil(3.33) = 4 frames reach the top, and the fourth is set to 1
  // instead of 1.2.
  const int to_top = std::max(saturate<int>(std::ceil((1 - level_) / attack_step_)), 1);
  const int count = std::min(to_top, static_cast<int>(levels.size()));
  const float start = level_;
  const float step = attack_step_;
  for (int i = 0; i < count; ++i) levels[i] = start + step * static_cast<float>(i + 1);
  if (count == to_top) {
    levels[count - 1] = 1;
    stage_ = EnvelopeStage::hold;
  }
  level_ = levels[count - 1];
  return static_cast<std::size_t>(count);
}

std::size_t AmpEnvelope::fall(std::span<float> levels, float coefficient, float floor) {
  fill_geometric(levels, level_, coefficient);
  // Repeated multiplication has no definite end at 0, so a floor of 0 counts as reached at 1e-5. A
  // sustain level below that finishes the envelope after the decay.
  const float limit = std::max(floor, inaudible);
  if (levels.back() > limit) {
    level_ = levels.back();
    return levels.size();
  }
  level_ = floor;
  stage_ = floor < inaudible ? EnvelopeStage::finished : EnvelopeStage::sustain;
  // Levels from the arrival on are not counted: sustain overwrites them, and after a finish they
  // stay as leftovers. The count may be 0, but render still gets on, because the stage has
  // changed.
  const auto arrival = std::ranges::find_if(levels, [limit](float level) { return level <= limit; });
  return static_cast<std::size_t>(arrival - levels.begin());
}

}  // namespace zov::synth
