// What the output split window keeps between frames.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/memory_id.h"

namespace zov::player::ui::splitwin::kept {

// Each output card with the most channels it offers, as the sound system lists them.
inline constexpr MemoryId<std::optional<std::vector<std::pair<std::string, std::uint16_t>>>> cards{
    "split-cards"};
// The card in use and its channels; for as long as the name is the chosen device's.
inline constexpr MemoryId<std::optional<std::pair<std::optional<std::string>, std::uint16_t>>> card_channels{
    "split-card-channels"};
inline constexpr MemoryId<bool> manual{"split-manual"};

}  // namespace zov::player::ui::splitwin::kept
