/*
 * Reads the synth's song position through the tempo map of the current song, to give the beat and
 * the written tempo. Bars are counted as four beats whatever the time signature.
 */
#include "rhythm/song_beat.h"

#include "app/app.h"
#include "flow/now_playing.h"
#include "synth/transport.h"
#include "zov_base/numeric.h"

namespace zov::player {
namespace {

constexpr std::int64_t beats_per_bar = 4;

const song::TempoMap& tempo_map(const App& app) {
  // Static, because the function returns a reference that must outlive the call.
  static const song::TempoMap none;
  return app.playing.current ? app.playing.current->timeline.tempo : none;
}

}  // namespace

BeatPosition BeatPosition::at(double beats) {
  // Floor, not truncation, keeps the fraction positive before the start: beat -0.25 has fraction
  // 0.75.
  const double whole = std::floor(beats);
  return {.beats = beats,
          .in_bar = static_cast<int>(wrap(saturate<std::int64_t>(whole), beats_per_bar)),
          .fraction = static_cast<float>(bounded(beats - whole, 0, 1))};
}

BeatPosition beat_position(const App& app) {
  return BeatPosition::at(tempo_map(app).beat_at(song_position(app.synth)));
}

double base_bpm(const App& app) {
  return tempo_map(app).tempo_at(song_position(app.synth)).bpm;
}

}  // namespace zov::player
