#include "instrument/sf2/modulators.h"

namespace zov::synth::sf2 {
namespace {

// A source as the SoundFont standard packs it: a controller number in bits 0 to 6, bit 7 for the MIDI
// controllers rather than the general ones, bit 8 for a falling curve, bit 9 for a bipolar one, and the
// curve's shape from bit 10.
constexpr std::uint16_t index_bits = 0x7F;
constexpr std::uint16_t midi_controller_bit = 0x80;
constexpr std::uint16_t falling_bit = 0x100;
constexpr std::uint16_t bipolar_bit = 0x200;
constexpr int shape_shift = 10;

// General controllers.
constexpr std::uint16_t no_controller = 0;
constexpr std::uint16_t note_on_velocity = 2;
constexpr std::uint16_t note_on_key = 3;

constexpr std::uint16_t linear_transform = 0;
constexpr std::uint16_t cutoff_generator = 8;
constexpr std::uint16_t resonance_generator = 9;
constexpr std::uint16_t mod_env_to_cutoff_generator = 11;

constexpr CurveShape shapes[] = {CurveShape::linear, CurveShape::concave, CurveShape::convex,
                                 CurveShape::step};

std::optional<NoteCurve> note_curve(std::uint16_t source) {
  const auto shape = static_cast<std::size_t>(source >> shape_shift);
  if (source & midi_controller_bit || shape >= std::size(shapes)) return std::nullopt;
  NoteCurve curve{
      .shape = shapes[shape], .falling = (source & falling_bit) != 0, .bipolar = (source & bipolar_bit) != 0};
  switch (source & index_bits) {
    case no_controller: return NoteCurve{};
    case note_on_velocity: curve.value = NoteValue::velocity; return curve;
    case note_on_key: curve.value = NoteValue::key; return curve;
    default: return std::nullopt;
  }
}

std::optional<NoteTarget> note_target(std::uint16_t destination) {
  if (destination == cutoff_generator) return NoteTarget::cutoff;
  if (destination == resonance_generator) return NoteTarget::resonance;
  if (destination == mod_env_to_cutoff_generator) return NoteTarget::mod_env_to_cutoff;
  return std::nullopt;
}

}  // namespace

std::optional<NoteModulation> note_modulation(const Modulator& modulator) {
  const auto target = note_target(modulator.destination);
  const auto curve = note_curve(modulator.source);
  const auto scale = note_curve(modulator.amount_source);
  // A source of no controller gives nothing to follow; as the amount's source it leaves the amount whole.
  if (!target || !curve || curve->value == NoteValue::one || !scale ||
      modulator.transform != linear_transform) {
    return std::nullopt;
  }
  return NoteModulation{
      .target = *target, .amount = static_cast<float>(modulator.amount), .curve = *curve, .scale = *scale};
}

}  // namespace zov::synth::sf2
