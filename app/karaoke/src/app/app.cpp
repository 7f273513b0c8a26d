/*
 * Makes each record on the heap through own() and binds it to a reference member of App. The
 * initializers run in the order in which the header declares the members, whatever order they are
 * written in here. records_ is declared ahead of them all, so it is ready for the first own(), and
 * host and now are set before any record can be given them.
 */
#include "app/app.h"

#include "app/dialogs.h"
#include "app/host.h"
#include "app/shell.h"
#include "app/toasts.h"
#include "config/settings_file.h"
#include "flow/feel_windows.h"
#include "flow/medley.h"
#include "flow/now_playing.h"
#include "flow/play_queue.h"
#include "library/library.h"
#include "lights/lights_state.h"
#include "media/media.h"
#include "midi/midi_io.h"
#include "mix/mix_memory.h"
#include "mix/mixer_window.h"
#include "record/recording.h"
#include "remote/remote_server.h"
#include "rhythm/practice_windows.h"
#include "rhythm/rhythm.h"
#include "score/score.h"
#include "search/overlay.h"
#include "search/preview_loader.h"
#include "search/search_box.h"
#include "session/session.h"
#include "setlist/set_list_panel.h"
#include "sound/audio_io.h"
#include "sound/sound_windows.h"
#include "stems/stems.h"
#include "synth/synth_control.h"
#include "update/updates.h"

namespace zov::player {

// The shared_ptr<void> remembers how to destroy a Record, so the list can hold unrelated types.
// The reference stays valid as the vector grows, since only the pointers move.
template <class Record>
Record& App::own() {
  // Asked first, so that a record which can also be made from the host alone still gets the clock.
  if constexpr (std::is_constructible_v<Record, const Host&, const double&>) {
    records_.push_back(std::make_shared<Record>(host, now));
  } else if constexpr (std::is_constructible_v<Record, const Host&>) {
    records_.push_back(std::make_shared<Record>(host));
  } else {
    records_.push_back(std::make_shared<Record>());
  }
  return *static_cast<Record*>(records_.back().get());
}

App::App(const Host& host, Edition& edition)
    : host(host),
      edition(edition),
      settings(own<config::Settings>()),
      settings_file(own<config::ConfigFile>()),
      shell(own<Shell>()),
      toasts(own<Toasts>()),
      dialogs(own<Dialogs>()),
      overlay(own<OverlayWindow>()),
      feel(own<FeelWindows>()),
      library(own<Library>()),
      search(own<SearchBox>()),
      previews(own<PreviewLoader>()),
      synth(own<SynthControl>()),
      audio(own<AudioIo>()),
      midi(own<MidiIo>()),
      rhythm(own<Rhythm>()),
      practice(own<PracticeWindows>()),
      mix(own<MixMemory>()),
      mixer_window(own<MixerWindow>()),
      sound_windows(own<SoundWindows>()),
      queue(own<PlayQueue>()),
      playing(own<NowPlaying>()),
      medley(own<Medley>()),
      setlist(own<SetListPanel>()),
      stems(own<Stems>()),
      score(own<Score>()),
      recording(own<Recording>()),
      session(own<Session>()),
      remote(own<RemoteServer>()),
      updates(own<update::Updates>()),
      media(own<Media>()),
      lights(own<lights::LightsState>()) {}

// Popped one by one because a vector promises no order of its own. A record's destructor may still
// use those made before it, but not those made after.
App::~App() {
  while (!records_.empty()) records_.pop_back();
}

}  // namespace zov::player
