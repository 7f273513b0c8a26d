// The MIDI data of a song whose music is all audio.
#pragma once

#include "zov_base/bytes.h"

namespace zov::song {

// A Standard MIDI File without notes that lasts this long, and in which a tick is a millisecond.
Bytes silent_midi(std::uint32_t length_ms);

}  // namespace zov::song
