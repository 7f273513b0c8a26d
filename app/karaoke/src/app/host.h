// All that the player takes from the computer it runs on. A test hands in its own, and needs no window.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "media/web_view.h"
#include "zov_platform/dialogs.h"

namespace zov::synth::audio {
class AudioBackend;
}

namespace zov::report {
class PictureWatch;
}

namespace zov::player {

class MidiBackend;

struct Folders {
  std::optional<std::string> data;  // settings, catalogue and session; without it nothing is kept
  std::string program;              // assets are sought from here upwards
  std::string working;              // and then from here
  std::optional<std::string> music;
  std::optional<std::string> videos;
  std::optional<std::string> recordings;        // where recordings go; unset: the user's own Music folder
  std::vector<std::string> per_user;            // writable, for when the program's own folder is not
  std::optional<std::string> update;            // downloaded updates: this user's own, made when needed
  std::vector<std::string> system_sound_fonts;  // the last resort for a bank

  // A file of the data folder, when there is one.
  std::optional<std::string> data_file(std::string_view name) const;
};

// Asks for a frame within a delay in seconds. A worker may keep a copy and call it on its own thread.
using Repaint = std::function<void(double delay)>;

struct Host {
  Folders folders;
  synth::audio::AudioBackend* audio = nullptr;
  MidiBackend* midi = nullptr;  // null: the machine's own ports
  platform::Dialogs dialogs;
  Repaint repaint;
  std::function<std::int64_t()> unix_time;   // the calendar; durations go by `App::now`
  std::function<std::int64_t()> unix_ticks;  // the same in 100-nanosecond units
  std::function<std::int32_t()> utc_offset;  // seconds the local clock is ahead of UTC now; empty: 0
  std::function<void(bool)> keep_awake;
  std::function<void(std::string_view kind, std::string_view text)> write_report;  // may be empty
  std::size_t processors = 1;
  std::string renderer = "—";        // its kind and the graphics adapter's name
  std::string adapter;               // the graphics adapter's name alone, once the window is open
  std::uintptr_t native_window = 0;  // the owner of dialogs
  std::uint16_t remote_port = 0;     // the first of the ports that the phone remote tries; 0: no remote
  WebViewMaker web_views;            // empty where the system has none
  // The pictures being read, and those that the run before died reading; none in a test that hands in none.
  std::shared_ptr<report::PictureWatch> pictures;
};

}  // namespace zov::player
