#include "flow/playback.h"

#include <utility>

#include "app/app.h"
#include "flow/medley.h"
#include "flow/now_playing.h"
#include "flow/play_queue.h"
#include "flow/start_point.h"
#include "score/score.h"
#include "synth/transport.h"

namespace zov::player {
namespace {

constexpr double beats_per_bar = 4;

song::Tempo written_tempo(const App& app) {
  return app.playing.current->timeline.tempo.tempo_at(song_position(app.synth));
}

}  // namespace

void play_pause(App& app) {
  // A song that has ended plays again, as a song under way, and is sung afresh; the pause that its end began
  // would start the next song over it.
  if (std::exchange(app.playing.song_done, false)) {
    app.score.start_over();
    app.queue.gap_timer.reset();
  }
  if (!app.playing.play_timer) toggle_pause(app.synth);
}

void stop(App& app) {
  stop_at(app.synth, app.playing.current ? start_point(app.settings, *app.playing.current) : 0);
  cancel_medley_steps(app);
  app.score.start_over();
  app.queue.gap_timer.reset();
  app.playing.play_timer.reset();
  app.playing.song_done = false;
}

void restart_song(App& app) {
  stop(app);  // or the pause after a song that has ended would still lead on to the next
  seek(app.synth, 0);
  play(app.synth);
}

void seek_bars(App& app, double bars) {
  if (!app.playing.current) return;
  seek(app.synth, song_position(app.synth) + bars * beats_per_bar * written_tempo(app).beat_s);
}

void nudge_tempo(App& app, double bpm) {
  if (app.playing.current) set_speed(app.synth, app.synth.transport.speed + bpm / written_tempo(app).bpm);
}

void play_from(SynthControl& synth, double seconds) {
  if (seconds > 0) seek(synth, seconds);
  play(synth);
}

void stop_at(SynthControl& synth, double seconds) {
  stop(synth);
  if (seconds > 0) seek(synth, seconds);
}

void poll_delayed_start(App& app) {
  NowPlaying& playing = app.playing;
  if (!playing.play_timer || app.now < *playing.play_timer) return;
  playing.play_timer.reset();
  if (playing.current) play_from(app.synth, entry_point(app.settings, *playing.current));
}

}  // namespace zov::player
