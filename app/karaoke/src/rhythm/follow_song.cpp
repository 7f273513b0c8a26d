/*
 * Copies the song's tempo and time signature, with the pad and medley settings, into the state
 * that the drum clocks read. The tempo and the holds are renewed at each call, the signature once
 * a load.
 */
#include "rhythm/follow_song.h"

#include "app/app.h"
#include "config/settings.h"
#include "flow/medley.h"
#include "flow/now_playing.h"
#include "rhythm/rhythm.h"
#include "zov_base/numeric.h"

namespace zov::player {
namespace {

void follow_time_signature(Rhythm& rhythm, const NowPlaying& playing) {
  const std::uint64_t load = playing.current ? playing.loads : 0;
  // Scanning the whole MIDI file is slow, so it is done when the load number changes. No song
  // counts as load 0 and brings back 4/4.
  if (std::exchange(rhythm.followed_load, load) == load) return;
  const auto signature = playing.current ? time_signature_of(playing.current->doc.midi) : TimeSignature{};
  rhythm.state.perc_num = signature.beats;
  rhythm.state.perc_den = signature.unit;
}

bool is_between_songs(const Medley& medley) {
  return medley.rhythm_after_medley || medley.song_ended || medley.advancing || medley.transition;
}

}  // namespace

TimeSignature time_signature_of(ByteSpan midi) {
  constexpr std::string_view event = "\xFF\x58\x04";
  constexpr std::size_t event_size = 7;
  const auto bytes = text_of(midi);
  for (auto at = bytes.find(event); at != bytes.npos && at + event_size <= midi.size();
       at = bytes.find(event, at + 1)) {
    const std::uint32_t beats = midi[at + 3];
    const std::uint32_t unit_power = midi[at + 4];
    // The search runs over raw bytes, so the ranges weed out chance matches. The unit is stored as
    // a power of two: 6 and 3 mean 6/8.
    if (beats >= 1 && beats <= 16 && unit_power <= 4) return {beats, 1u << unit_power};
  }
  return {};
}

void follow_song_with_clocks(App& app) {
  RhythmState& clocks = app.rhythm.state;
  const bool song_runs = is_song_running(app);
  // Without a running song the last tempo stays.
  if (song_runs) {
    const double bpm = bounded(*current_bpm(app), 30, 300);
    clocks.tempo_x100 = clocks.perc_tempo_x100 = saturate<std::uint32_t>(bpm * 100);
  }
  follow_time_signature(app.rhythm, app.playing);
  clocks.metronome_hold = app.settings.pads.metronome_follow && !song_runs;
  clocks.perc_on = app.settings.pads.perc_on;
  clocks.perc_hold = !song_runs && !(app.settings.medley.on && is_between_songs(app.medley));
}

}  // namespace zov::player
