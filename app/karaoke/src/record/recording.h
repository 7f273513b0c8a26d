// Recording the show: its sound as FLAC, WAV or MP3, or the player's window as an AVI video with the sound.
// The two share the engine's capture, so only one runs at a time. The writing happens on their threads;
// the UI thread starts, stops and reports.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "zov_base/result.h"

namespace zov::config {
struct Settings;
}

namespace zov::player {

class App;
struct Recorder;
struct ScreenRecorder;
struct SavedVideo;
struct WindowPicture;

struct Recording {
  Recording();
  // Stops a recording that still runs; its file is finished and nothing is shown.
  ~Recording();

  std::unique_ptr<Recorder> audio;         // audio_recorder.h; while the sound is recorded
  std::unique_ptr<ScreenRecorder> screen;  // screen_recorder.h; while the window is recorded
  std::optional<std::string> last_audio;   // the last file saved
  std::optional<std::string> last_video;
};

// The folder that takes every recording: the host's, or "ZOV Recordings" in the user's Music folder.
std::string recordings_folder(const App& app);

// 128, 192, 256 or 320 as the setting says; 192 for anything else.
std::uint32_t mp3_recording_kbps(std::uint32_t setting);

// What the files of a recording are named after, when a song is current.
using SongTitle = std::optional<std::string_view>;

// Starts recording the sound, or stops and saves it. Refusals and outcomes are toasts.
void toggle_recording(App& app, SongTitle song);
void toggle_screen_recording(App& app, SongTitle song);
// Saves the sound's recording, if one runs.
void stop_recording(App& app);
void recording_done_toast(App& app, const Result<std::string>& outcome);
void screen_recording_done_toast(App& app, const Result<SavedVideo>& outcome);

// Each frame: ends a recording whose thread stopped by itself (a full disk, the size limit), or whose
// sample rate the output no longer has.
void poll_recording(App& app);

// Each frame while the window is recorded: hands over this frame's screenshot, when one arrived, and tells
// whether to ask for the next one.
bool screenrec_tick(App& app, std::optional<WindowPicture> arrived);

}  // namespace zov::player
