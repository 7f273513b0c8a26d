// The stage lights as the player runs them: their configuration and file, what the window has switched,
// and the Art-Net sender's own state. UI thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/lights.h"
#include "zov_platform/socket.h"

namespace zov::player {
struct Host;
}

namespace zov::lights {

struct ArtNetOutput {
  std::optional<platform::UdpSocket> socket;  // opened at the first send, kept for the run
  std::uint8_t sequence = 0;                  // of the last packet sent, 1 to 255
  double last_send = 0;                       // UI time of the last send slot
  int zero_frames = 0;                        // dark packets still owed after switching off
  std::string last_error;                     // of the last attempt; empty when it worked
};

struct LightsState {
  explicit LightsState(const player::Host& host);

  Config config;
  config::DataFile file;           // lights.json in the data folder
  bool loaded = false;             // the file has been read, or tried, in this run
  std::optional<double> save_due;  // UI time of the latest change not yet saved
  double retry_at = 0;             // after a failed write, the UI time before which none is tried
  bool window_open = false;
  bool on = false;                      // the rig is driven; never saved
  bool blackout = false;                // never saved
  std::optional<std::size_t> identify;  // the fixture that flashes white
  double identify_until = 0;
  std::vector<config::Rgb> preview;  // one colour per fixture, as sent in the last frame
  std::vector<double> taps;          // UI times of tap-tempo presses
  ArtNetOutput output;
};

// Reads lights.json the first time it is called in a run.
void load_config(LightsState& lights);

// Marks the rig as changed at `now`, to be saved shortly.
void mark_changed(LightsState& lights, double now);
// Once a frame: writes lights.json 0.8 s after the last change, or at once when the window is closed by
// whatever means. A write that fails stays owed and is tried again at most every 3 s, without a word.
// True while a save is still owed, which wants a frame before long.
bool save_when_due(LightsState& lights, double now);
// At the settings' save and at closing: writes what is owed now.
void save_now(LightsState& lights, double now);

}  // namespace zov::lights
