// From the player's channels and strips to the engine's slots. Private to this folder.
#pragma once

#include "synth/engine_host.h"
#include "synth/mixer.h"
#include "synth/rack.h"
#include "zov_base/function_ref.h"
#include "zov_synth/engine/slot_layout.h"

namespace zov::player {

// The layers that the rack and its choices call for now; never more than the engine has slots.
std::vector<Layer> plan_layers(const SynthControl& synth);

synth::SlotLayout slot_layout(const Layer& layer, int key);

// The slot of the channel's base layer.
std::optional<std::size_t> base_slot(const SynthControl& synth, std::size_t channel);

// A channel's strip feeds every slot that plays the channel, a piece's strip every drum slot.
std::vector<EngineStrip> strips_fed(const SynthControl& synth, StripKind kind, std::size_t index);
// The same strips in the same order, handed over one by one without a list, for the paths that run with
// every move of a fader.
void visit_strips_fed(const SynthControl& synth, StripKind kind, std::size_t index,
                      FunctionRef<void(EngineStrip)> visit);

// The index of the first such preset, when the entry is loaded and has one.
std::optional<std::size_t> resolve(const SynthControl& synth, const PresetRef& sound);

}  // namespace zov::player
