// The mini browser's page: made when its window has been drawn, dropped when it closes, and kept to the
// video site by the address filter. Where no web view can be made, the site opens in the user's browser.
#pragma once

#include <cstdint>

namespace zov::player {

class App;

// Once a frame, after the window was drawn.
void browser_tick(App& app, std::uintptr_t parent);

}  // namespace zov::player
