// Keeps the metronome, the groove and the percussion in step with the song that plays.
#pragma once

#include "zov_base/bytes.h"

namespace zov::player {

class App;

struct TimeSignature {
  std::uint32_t beats = 4;
  std::uint32_t unit = 4;

  bool operator==(const TimeSignature&) const = default;
};

// The first sensible one in a MIDI file.
TimeSignature time_signature_of(ByteSpan midi);

// Once a frame.
void follow_song_with_clocks(App& app);

}  // namespace zov::player
