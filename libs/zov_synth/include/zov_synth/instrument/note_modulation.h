// How the velocity and the key of a note move a region's filter: a few curves, summed once as the note
// starts.
#pragma once

#include <cstdint>
#include <span>

namespace zov::synth {

// What a note feeds a curve; `one` is a constant, for a modulation that nothing scales.
enum class NoteValue : std::uint8_t { one, velocity, key };

enum class CurveShape : std::uint8_t {
  linear,
  concave,  // flat at first and steep at the top: the ear's law of loudness
  convex,   // the other way round
  step,     // 0 below 64, 1 from it
};

// A value 0..127 through a curve to 0..1, or to -1..1 when bipolar. A falling curve reads the value from 127
// down.
struct NoteCurve {
  NoteValue value = NoteValue::one;
  CurveShape shape = CurveShape::linear;
  bool falling = false;
  bool bipolar = false;

  float at(std::uint8_t velocity, std::uint8_t key) const;
};

enum class NoteTarget : std::uint8_t { cutoff, mod_env_to_cutoff, resonance };

// Adds `amount` x `curve` x `scale` to the target, in the target's own unit: cents for the cutoff and for the
// envelope's depth on it, centibels for the resonance.
struct NoteModulation {
  NoteTarget target = NoteTarget::cutoff;
  float amount = 0;
  NoteCurve curve;
  NoteCurve scale;
};

// What one note adds to each target.
struct NoteOffsets {
  float cutoff = 0;             // cents
  float mod_env_to_cutoff = 0;  // cents
  float resonance = 0;          // centibels
};

// Allocates nothing: it runs on the audio thread, at every note-on.
NoteOffsets note_offsets(std::span<const NoteModulation> modulations, std::uint8_t velocity,
                         std::uint8_t key);

}  // namespace zov::synth
