/*
 * Answers questions about the current song from app.playing and the engine's transport, changing
 * neither.
 */
#include "flow/now_playing.h"

#include "app/app.h"
#include "synth/transport.h"

namespace zov::player {

std::optional<std::string_view> current_title(const App& app) {
  if (!app.playing.current) return std::nullopt;
  return app.playing.current->song.title;
}

bool is_song_running(const App& app) {
  return app.playing.current && !app.playing.song_done &&
         app.synth.transport.play_state == PlayState::playing;
}

// A written tempo of 120 at this position and a speed of 1.1 give 132.
std::optional<double> current_bpm(const App& app) {
  if (!app.playing.current) return std::nullopt;
  return app.playing.current->timeline.tempo.tempo_at(song_position(app.synth)).bpm *
         app.synth.transport.speed;
}

}  // namespace zov::player
