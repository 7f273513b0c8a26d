// The whole state of the player, for the UI thread alone. Each record belongs to one folder, whose header
// defines it and declares what can be done with it. Include the headers of the records that you use.
#pragma once

#include <memory>
#include <vector>

namespace zov::config {
struct Settings;
class ConfigFile;
}  // namespace zov::config

namespace zov::update {
struct Updates;
}  // namespace zov::update
namespace zov::lights {
struct LightsState;
}

namespace zov::player {

class Edition;
class Library;
struct AudioIo;
struct Dialogs;
struct FeelWindows;
struct Host;
struct Medley;
struct Media;
struct MidiIo;
struct MixMemory;
struct MixerWindow;
struct NowPlaying;
struct OverlayWindow;
struct PlayQueue;
struct PracticeWindows;
class PreviewLoader;
struct Recording;
struct RemoteServer;
struct Rhythm;
struct Score;
struct SearchBox;
struct SetListPanel;
struct Session;
struct Shell;
struct SoundWindows;
struct Stems;
struct SynthControl;
struct Toasts;

class App {
  std::vector<std::shared_ptr<void>> records_;
  // Makes a record, from the host and the clock if it takes them.
  template <class Record>
  Record& own();

 public:
  // Opens nothing and starts no thread: `start_up` does. The host and the edition must outlive the App.
  App(const Host& host, Edition& edition);
  // Drops the records in the reverse of their order here.
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  const Host& host;  // app/host.h
  Edition& edition;  // app/edition.h
  double now = 0;    // the UI clock, in seconds from the first frame; every timer is a due time on it

  config::Settings& settings;         // config/settings.h
  config::ConfigFile& settings_file;  // config/settings_file.h
  Shell& shell;                       // app/shell.h
  Toasts& toasts;                     // app/toasts.h
  Dialogs& dialogs;                   // app/dialogs.h
  OverlayWindow& overlay;             // search/overlay.h
  FeelWindows& feel;                  // flow/feel_windows.h
  Library& library;                   // library/library.h
  SearchBox& search;                  // search/search_box.h
  PreviewLoader& previews;            // search/preview_loader.h
  SynthControl& synth;                // synth/synth_control.h
  AudioIo& audio;                     // sound/audio_io.h
  MidiIo& midi;                       // midi/midi_io.h
  Rhythm& rhythm;                     // rhythm/rhythm.h
  PracticeWindows& practice;          // rhythm/practice_windows.h
  MixMemory& mix;                     // mix/mix_memory.h
  MixerWindow& mixer_window;          // mix/mixer_window.h
  SoundWindows& sound_windows;        // sound/sound_windows.h
  PlayQueue& queue;                   // flow/play_queue.h
  NowPlaying& playing;                // flow/now_playing.h
  Medley& medley;                     // flow/medley.h
  SetListPanel& setlist;              // setlist/set_list_panel.h
  Stems& stems;                       // stems/stems.h
  Score& score;                       // score/score.h
  Recording& recording;               // record/recording.h
  Session& session;                   // session/session.h
  RemoteServer& remote;               // remote/remote_server.h
  update::Updates& updates;           // update/updates.h
  Media& media;                       // media/media.h
  lights::LightsState& lights;        // lights/lights_state.h
};

}  // namespace zov::player
