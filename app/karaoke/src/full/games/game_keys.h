// The keys of the game under the pointer. The games draw after the player's shortcuts and the search box have
// read the frame's keys, so the full player takes these first, while the pointer is over the game's area as
// last drawn, and keeps them here for the game.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/memory_id.h"
#include "zov_gui/geometry.h"
#include "zov_gui/keys.h"

namespace zov::gui {
class Context;
}

namespace zov::player::games {

enum class KeySet : std::uint8_t { none, directions, space };

struct GameKeys {
  KeySet set = KeySet::none;
  gui::Rect area;
};

namespace kept {
inline constexpr ui::MemoryId<GameKeys> game_keys{"game-keys"};  // as last drawn
inline constexpr ui::MemoryId<std::vector<gui::Key>> held_keys{"game-held-keys"};
// Texts still to come from the letters taken: a system may send one in a later frame than its key.
inline constexpr ui::MemoryId<int> untyped_texts{"game-untyped-texts"};
}  // namespace kept

// Before the shortcuts: takes the hovered game's key presses, with the text that they typed.
void hold_game_keys(gui::Context& ctx);
// In the game area, as it is drawn: the keys that it reads from now on.
void claim_game_keys(gui::Context& ctx, KeySet set, gui::Rect area);
// In the game area: whether the key was pressed in this frame, taking it either way.
bool take_game_key(gui::Context& ctx, gui::Key key);

}  // namespace zov::player::games
