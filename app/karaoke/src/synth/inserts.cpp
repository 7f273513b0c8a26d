/*
 * Turns the stored description of an effect slot into what the engine needs.
 */
#include "synth/inserts.h"

namespace zov::player {

using synth::InsertKind;
using synth::InsertSlot;

std::unique_ptr<synth::Insert> build_insert(const InsertSlot& slot, float rate) {
  return slot ? std::make_unique<synth::Insert>(*slot, rate) : nullptr;
}

std::optional<InsertKind> kind_of(const InsertSlot& slot) {
  return slot ? std::optional(slot->kind) : std::nullopt;
}

// Sets only the bypass flag, so the slot keeps its kind and settings.
void bypass_if_costly(InsertSlot& slot) {
  using enum InsertKind;
  constexpr std::array costly = {delay, reverb, chorus, flanger, phaser, exciter, pitch, tape};
  if (slot && std::ranges::find(costly, slot->kind) != costly.end()) slot->bypass = true;
}

// With a chain of n slots, rig slot 0 lands at position n, so empty chain slots must stay in the
// list.
std::vector<InsertSlot> insert_positions(std::span<const InsertSlot> chain, std::span<const InsertSlot> rig) {
  std::vector<InsertSlot> positions(chain.begin(), chain.end());
  positions.insert(positions.end(), rig.begin(), rig.end());
  return positions;
}

}  // namespace zov::player
