// Effect objects for the engine, which never builds one itself. Private to this folder.
#pragma once

#include <memory>
#include <vector>

#include "zov_synth/effects/insert.h"

namespace zov::player {

// Null for an empty slot.
std::unique_ptr<synth::Insert> build_insert(const synth::InsertSlot& slot, float rate);

std::optional<synth::InsertKind> kind_of(const synth::InsertSlot& slot);

// Low-spec mode rests the effects that cost the most.
void bypass_if_costly(synth::InsertSlot& slot);

// The engine numbers a strip's positions through its chain and then its rig.
std::vector<synth::InsertSlot> insert_positions(std::span<const synth::InsertSlot> chain,
                                                std::span<const synth::InsertSlot> rig);

}  // namespace zov::player
