/*
 * Works out how far a note's velocity and key move its filter settings. Each modulation multiplies
 * its amount by two curves, and the products are summed by target.
 */
#include "zov_synth/instrument/note_modulation.h"

#include <algorithm>
#include <cmath>

namespace zov::synth {
namespace {

constexpr float top = 127;
constexpr std::uint8_t middle = 64;

// Concave covers 96 dB of level in its 128 steps, so that an amount of 960 centibels follows the ear.
float concave(float x) {
  // The logarithm below would be of zero. Value 64 gives about 0.13, and 126 about 0.88.
  if (x >= top) return 1;
  return std::clamp(-(40.0f / 96) * std::log10((top - x) / top), 0.0f, 1.0f);
}

float shaped(CurveShape shape, float x) {
  switch (shape) {
    case CurveShape::linear: return x / top;
    case CurveShape::concave: return concave(x);
    case CurveShape::convex: return 1 - concave(top - x);
    case CurveShape::step: return x >= middle ? 1.0f : 0.0f;
  }
  return 0;
}

}  // namespace

float NoteCurve::at(std::uint8_t velocity, std::uint8_t key) const {
  // A neutral factor, returned before shape, direction and polarity can change it.
  if (value == NoteValue::one) return 1;
  const float x = std::min<float>(value == NoteValue::velocity ? velocity : key, top);
  // Falling mirrors the input, not the result: a falling concave curve at 63 gives concave(64),
  // about 0.13.
  const float y = shaped(shape, falling ? top - x : x);
  // Stretches 0 to 1 into -1 to 1.
  return bipolar ? 2 * y - 1 : y;
}

NoteOffsets note_offsets(std::span<const NoteModulation> modulations, std::uint8_t velocity,
                         std::uint8_t key) {
  NoteOffsets offsets;
  for (const auto& modulation : modulations) {
    const float added =
        modulation.amount * modulation.curve.at(velocity, key) * modulation.scale.at(velocity, key);
    switch (modulation.target) {
      case NoteTarget::cutoff: offsets.cutoff += added; break;
      case NoteTarget::mod_env_to_cutoff: offsets.mod_env_to_cutoff += added; break;
      case NoteTarget::resonance: offsets.resonance += added; break;
    }
  }
  return offsets;
}

}  // namespace zov::synth
