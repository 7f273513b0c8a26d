// The guitar and bass amps that a rig is built from, and the search for the one that a rig sounds like.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "zov_synth/params.h"

namespace zov::player::gear {

// The six inserts of an amp, each in the place of its part. The user may put any kind into the loop.
using Rig = synth::InsertSlots<synth::rig_slot_count>;

namespace rig_slot {
inline constexpr std::size_t head = 0;  // an amp kind; a rig without one has no amp
inline constexpr std::size_t eq = 1;
inline constexpr std::size_t loop = 2;
inline constexpr std::size_t spring = 3;  // a reverb
inline constexpr std::size_t tremolo = 4;
inline constexpr std::size_t cabinet = 5;
}  // namespace rig_slot

struct AmpModel {
  std::string_view name;         // shown through `tr`
  std::string_view description;  // the hover text, likewise
  synth::InsertKind kind;
  synth::InsertValues amp;  // Gain, Bass, Treble and Volume, each 0 to 10
  float eq_mid_db;
  float eq_mid_hz;
  float eq_high_db;
  float cab_size;  // in speakers of 12 inches, 1 to 4; 0 for a bass amp, which has none
  float spring;    // the spring reverb's mix in %; 0 for none
};

extern const std::array<AmpModel, 7> AMP_MODELS;
extern const std::array<AmpModel, 3> BASS_AMP_MODELS;  // without a cabinet or a spring
// The table of the guitar or the bass amps.
std::span<const AmpModel> amp_models(bool bass);

// The head and its EQ; unless `amp_only`, also the spring reverb (bypassed when the model has none), a
// bypassed tremolo and the cabinet. The loop stays empty.
Rig rig_from_model(const AmpModel& model, bool amp_only);

struct ModelMatch {
  std::size_t index = 0;
  bool exact = false;

  bool operator==(const ModelMatch&) const = default;
};

// How far the head's four values, its kind and the EQ's middle are from the model's. The head is there.
float model_distance(const AmpModel& model, const Rig& rig);
// The first of the smallest distances. One that is not a number never wins over one that is.
std::size_t nearest_by_distance(std::span<const float> distances);
// The model of the guitar or bass table that the rig is nearest to. Nothing without a head.
std::optional<ModelMatch> match_model(const Rig& rig, bool bass);

}  // namespace zov::player::gear
