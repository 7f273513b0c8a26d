/*
 * Moves the key presses meant for a game out of the frame's input and into a list that the game
 * reads later in the same frame. claim_game_keys() stores the set and area while drawing,
 * hold_game_keys() uses them in the next frame, and take_game_key() empties the list press by
 * press. All state lives in the context's memory.
 */
#include "full/games/game_keys.h"

#include <algorithm>
#include <array>

#include "zov_gui/context.h"

namespace zov::player::games {
namespace {

using gui::Key;

constexpr std::array direction_keys{Key::up, Key::down, Key::left, Key::right,
                                    Key::w,  Key::a,    Key::s,    Key::d};

bool belongs(KeySet set, Key key) {
  switch (set) {
    case KeySet::directions: return std::ranges::find(direction_keys, key) != direction_keys.end();
    case KeySet::space: return key == Key::space;
    case KeySet::none: break;
  }
  return false;
}

bool types_text(Key key) {
  // Relies on the letters standing first in Key, up to z: W counts as typing, while an arrow key
  // must come after z.
  return key <= Key::z || key == Key::space;
}

}  // namespace

void hold_game_keys(gui::Context& ctx) {
  std::vector<Key>& held = kept::held_keys.at(ctx);
  // Presses that no game took in the last frame are dropped here, not saved up.
  held.clear();
  int& untyped = kept::untyped_texts.at(ctx);
  const GameKeys game = kept::game_keys.get(ctx);
  const auto& pointer = ctx.input().pointer.pos;
  const KeySet set = pointer && game.area.contains(*pointer) ? game.set : KeySet::none;
  if (set == KeySet::none) {
    // With the pointer off the game, texts belong to others again, so a leftover count must not
    // swallow them.
    untyped = 0;
    return;
  }
  auto& events = ctx.input().events;
  for (auto event = events.begin(); event != events.end();) {
    if (const auto* key = std::get_if<gui::KeyEvent>(&*event)) {
      // Combinations with Ctrl or Alt stay in the input for the shortcuts; Shift does not exempt a
      // key.
      if (belongs(set, key->key) && !key->modifiers.ctrl && !key->modifiers.alt) {
        if (key->pressed) {
          held.push_back(key->key);
          if (types_text(key->key)) ++untyped;
        }
        // Releases are removed too, but only presses are held. Pressing W holds it and raises the
        // count to 1; the text "w" that follows is dropped and the count is 0 again.
        event = events.erase(event);
        continue;
      }
      // Another key's press ends the wait, so that its own text gets through.
      if (key->pressed) untyped = 0;
    } else if (untyped > 0 && std::holds_alternative<gui::TextEvent>(*event)) {
      --untyped;
      event = events.erase(event);
      continue;
    }
    ++event;
  }
}

void claim_game_keys(gui::Context& ctx, KeySet set, gui::Rect area) {
  kept::game_keys.set(ctx, {set, area});
}

bool take_game_key(gui::Context& ctx, Key key) {
  std::vector<Key>& held = kept::held_keys.at(ctx);
  const auto found = std::ranges::find(held, key);
  const bool was_held = found != held.end();
  if (was_held) held.erase(found);
  // consume() stands first so that it runs even for a held key and clears the press from the input
  // as well.
  return ctx.input().consume(key) || was_held;
}

}  // namespace zov::player::games
