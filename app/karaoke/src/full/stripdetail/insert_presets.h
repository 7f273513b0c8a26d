// The ready-made effect chains of guitar, bass and drum strips: one click sets all five slots.
#pragma once

#include <span>
#include <string_view>

#include "gear/insert_catalogue.h"
#include "zov_synth/params.h"

namespace zov::player::ui::stripdetail {

struct InsertPreset {
  std::string_view name;   // shown through `tr`
  std::string_view hover;  // shown through `tr`
  synth::InsertSlots<synth::fx_slot_count> slots;
};

// In the order in which their buttons stand; none for other instruments.
std::span<const InsertPreset> insert_presets(player::gear::InsertFamily family);

// The chain over the strip's slots, with the effects switched on. The amp rig stays as it is.
void apply_insert_preset(synth::StripParams& strip, const InsertPreset& preset);

}  // namespace zov::player::ui::stripdetail
