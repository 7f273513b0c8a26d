// The watch over the sound devices: an output that goes or stutters, and a microphone that comes.
#pragma once

namespace zov::player {

// Times are on the UI clock.
struct AudioIo {
  bool audio_lost = false;       // the output is missing, and the user has been told
  bool audio_fell_back = false;  // the system's default device plays in place of the chosen one
  double device_look_at = 0;     // the last look for the chosen device

  bool mic_open = false;          // the user wants the input open
  bool mic_voice_manual = false;  // the singing microphone was switched on by hand
  double mic_retry_at = 0;
  double voice_time = 0;  // seconds of voice heard lately
  double voice_tick_at = 0;
};

}  // namespace zov::player
