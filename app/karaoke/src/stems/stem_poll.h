// The stems' share in every frame.
#pragma once

namespace zov::player {

class App;

// Hands decoded stems to the engine and releases a held start, whether or not the decoding went well.
// Then keeps them in step with the song's speed.
void poll_stems(App& app);

}  // namespace zov::player
