// The watch over the sound devices: an output that goes or stutters, and a microphone that comes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "command/show_pass.h"

namespace zov::player {

class App;

// The failure kind of an output that is missing, whose toast goes once the sound comes back.
inline constexpr std::string_view no_output = "audio-output";

struct StutterWatch {
  struct Window {
    double start = 0;
    std::uint64_t underruns = 0;  // the engine's count at the start
  };

  std::optional<Window> window;
  double next_step_at = 0;
  bool restart_pending = false;        // a longer buffer waits for the song and the clips over it to stop
  std::optional<double> clip_sent_at;  // the last clip sent to play over the music, as a cheer
};

// Times are on the UI clock.
struct AudioIo {
  bool audio_lost = false;       // the output is missing, and the user has been told
  bool audio_fell_back = false;  // the system's default device plays in place of the chosen one
  double device_look_at = 0;     // the last look for the chosen device
  StutterWatch stutter_watch;

  bool mic_open = false;            // the user wants the input open
  bool mic_lost = false;            // the input went away while open, and is opened again once it is back
  bool mic_returning = false;       // opened again after a loss; told of once it captures
  bool mic_watched = false;         // a capture stream is open, and its buffers are counted
  std::uint64_t mic_callbacks = 0;  // as last seen, at `mic_heard_at`
  double mic_heard_at = 0;
  bool mic_voice_manual = false;  // the singing microphone was switched off by hand; it stays off
  double mic_retry_at = 0;
  double voice_time = 0;  // seconds of voice heard lately
  double voice_tick_at = 0;

  // The capture devices as last listed. Read when first shown and on a rescan; an empty list is read again
  // at most once a second.
  std::vector<std::string> input_names;
  double inputs_listed_at = -1;
};

// This build has no ASIO output, so a stored choice of it, as a settings file of another build may hold, is
// one whose driver cannot be opened: it is told of and given up for the system's own sound, before the output
// opens.
void give_up_asio(App& app);
// Opens the output anew, as the settings now ask. The current song then counts as finished.
void restart_audio(App& app, ShowPass);
// One attempt to get the sound back: on the chosen device, or else on the system's. The song goes on.
void check_audio_output(App& app);
// Once a frame: while the sound stutters, lightens the load one step at a time.
void audio_stutter_advice(App& app);

bool open_mic(App& app);
void close_mic(App& app);
// The switch for the live input as a whole. Off closes it.
void toggle_mic_feature(App& app);
// The capture devices, listed when the list is empty and no list was read within the last second.
const std::vector<std::string>& input_devices(App& app);
void rescan_input_devices(App& app);

// Copies the live microphone strips into the settings.
void store_mic_strips(App& app);

}  // namespace zov::player
