/*
 * Designs second-order filters by the bilinear transform, runs them over stereo blocks and works
 * out the response of a chain. A design is itself a stage: `redesign` takes its coefficients into
 * a running stage, which keeps its own memory. A gain too small to hear gives an inactive stage,
 * which `run` skips and the response counts as 0 dB.
 */
#include "zov_synth/dsp/eq_stage.h"

#include <numbers>

#include "zov_base/numeric.h"
#include "zov_base/panic.h"
#include "zov_synth/dsp/lfo.h"

namespace zov::synth {
namespace {

constexpr float lowest_design_hz = 10;
constexpr float lowest_response_hz = 5;
constexpr float highest_share_of_rate = 0.49f;
constexpr float inaudible_db = 0.05f;
constexpr float shelf_q = std::numbers::sqrt2_v<float> / 2;  // a slope of 1

float radians_per_sample(float rate, float freq, float lowest_hz) {
  // Held below half the rate, where sin w, and with it alpha for a positive q, stays above 0 and
  // the filter stable: 30000 Hz asked for at a rate of 44100 becomes 21609 Hz.
  const float highest_hz = highest_share_of_rate * rate;
  ensure(highest_hz >= lowest_hz, "the sample rate is too low for a filter");
  return 2 * pi * bounded(freq, lowest_hz, highest_hz) / rate;
}

// The two terms in which every design of the bilinear transform is written.
struct Corner {
  float cos;
  float alpha;
};

Corner corner(float rate, float freq, float q) {
  const float w = radians_per_sample(rate, freq, lowest_design_hz);
  return {std::cos(w), std::sin(w) / (2 * q)};
}

struct Polynomial {
  float c0, c1, c2;

  // The squared magnitude at z = e^(jw). The floor keeps the ratio and its logarithm finite where
  // the terms cancel; over poles of power 1 it reads as -120 dB.
  float power_at(float w) const {
    const float real = c0 + c1 * std::cos(w) + c2 * std::cos(2 * w);
    const float imaginary = c1 * std::sin(w) + c2 * std::sin(2 * w);
    return std::max(real * real + imaginary * imaginary, 1e-12f);
  }
};

// Dividing by a.c0 makes the first pole term 1, which is why a stage does not store it and
// `chain_response_db` writes it as a plain 1.
EqStage stage_of(Polynomial b, Polynomial a) {
  return {.b0 = b.c0 / a.c0,
          .b1 = b.c1 / a.c0,
          .b2 = b.c2 / a.c0,
          .a1 = a.c1 / a.c0,
          .a2 = a.c2 / a.c0,
          .active = true};
}

// A high shelf is a low shelf mirrored about a quarter of the rate: `mirror` is -1 for it, else 1.
EqStage shelf(float rate, float freq, float gain_db, float mirror) {
  if (std::abs(gain_db) < inaudible_db) return {};
  const auto [cos, alpha] = corner(rate, freq, shelf_q);
  // Turning the sign of cos moves the corner from w to pi - w; the middle terms below must turn
  // theirs too, or the mirror is not a true one.
  const float c = mirror * cos;
  // Half the decibels, since the shelf's full gain is a squared: for 6 dB, a is about 1.41 and its
  // square about 2.
  const float a = db_to_gain(gain_db / 2);
  const float r = 2 * std::sqrt(a) * alpha;
  const float zeros = (a + 1) - (a - 1) * c;
  const float poles = (a + 1) + (a - 1) * c;
  return stage_of({a * (zeros + r), mirror * 2 * a * ((a - 1) - (a + 1) * c), a * (zeros - r)},
                  {poles + r, mirror * -2 * ((a - 1) + (a + 1) * c), poles - r});
}

}  // namespace

EqStage EqStage::low_pass(float rate, float freq, float q) {
  const auto [cos, alpha] = corner(rate, freq, q);
  // At 0 Hz the zeros and the poles both add up to 2 * (1 - cos), so the lows pass at a gain of 1.
  return stage_of({(1 - cos) / 2, 1 - cos, (1 - cos) / 2}, {1 + alpha, -2 * cos, 1 - alpha});
}

EqStage EqStage::high_pass(float rate, float freq, float q) {
  const auto [cos, alpha] = corner(rate, freq, q);
  return stage_of({(1 + cos) / 2, -(1 + cos), (1 + cos) / 2}, {1 + alpha, -2 * cos, 1 - alpha});
}

EqStage EqStage::peak(float rate, float freq, float gain_db, float q) {
  if (std::abs(gain_db) < inaudible_db) return {};
  const auto [cos, alpha] = corner(rate, freq, q);
  const float a = db_to_gain(gain_db / 2);
  // Negating the gain turns a into 1 / a, which swaps zeros and poles: a cut undoes a boost of the
  // same size.
  return stage_of({1 + alpha * a, -2 * cos, 1 - alpha * a}, {1 + alpha / a, -2 * cos, 1 - alpha / a});
}

EqStage EqStage::low_shelf(float rate, float freq, float gain_db) {
  return shelf(rate, freq, gain_db, 1);
}

EqStage EqStage::high_shelf(float rate, float freq, float gain_db) {
  return shelf(rate, freq, gain_db, -1);
}

void EqStage::redesign(const EqStage& design) {
  auto next = design;
  // The memory carries over so that a change of settings does not restart the sound. An inactive
  // design clears it, or old samples would ring when the stage comes back.
  next.z1 = design.active ? z1 : Frame{};
  next.z2 = design.active ? z2 : Frame{};
  *this = next;
}

void EqStage::run(StereoSpan block) {
  if (!active) return;
  auto local = *this;  // which the compiler can keep in registers: the samples cannot alias it
  block.transform([&](Frame x) { return local.tick(x); });
  *this = local;
}

void EqStage::run_chain(std::span<EqStage> stages, StereoSpan block) {
  for (auto& stage : stages) stage.run(block);
}

void redesign_chain(std::span<EqStage> stages, std::span<const EqStage> designs) {
  ensure(stages.size() == designs.size(), "one design for each stage");
  for (std::size_t i = 0; i < stages.size(); ++i) stages[i].redesign(designs[i]);
}

float chain_response_db(std::span<const EqStage> stages, float rate, float freq) {
  const float w = radians_per_sample(rate, freq, lowest_response_hz);
  float db = 0;
  for (const auto& stage : stages) {
    if (!stage.active) continue;
    const Polynomial zeros{stage.b0, stage.b1, stage.b2};
    const Polynomial poles{1, stage.a1, stage.a2};
    // Stages in a row multiply, so their decibels add. The ratio is of powers, hence 10 and not
    // 20: a ratio of 4 is about 6 dB.
    db += 10 * std::log10(zeros.power_at(w) / poles.power_at(w));
  }
  return db;
}

}  // namespace zov::synth
