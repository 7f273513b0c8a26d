// In the live-show sound, the drums lead into each chorus with a fill.
#pragma once

namespace zov::player {

class App;

// Once a frame.
void poll_chorus_fills(App& app);

}  // namespace zov::player
