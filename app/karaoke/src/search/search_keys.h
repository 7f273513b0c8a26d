// What each key does to the search box.
#pragma once

#include <cstdint>

namespace zov::player {

class App;

enum class SearchKey : std::uint8_t {
  escape,
  enter,
  tab,
  space,
  backspace,
  del,
  left,
  right,
  up,
  down,
  alt_up,
  alt_down,
};

// False when the key means nothing to the box as it is, and is left to the other shortcuts.
bool press_search_key(App& app, SearchKey key);

}  // namespace zov::player
