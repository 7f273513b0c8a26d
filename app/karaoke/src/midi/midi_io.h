// The open MIDI ports.
#pragma once

namespace zov::player {

struct MidiIo {};

}  // namespace zov::player
