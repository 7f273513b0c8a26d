/*
 * Switches off the groove, metronome, percussion and medley for a stem song, and later puts back
 * the values kept in app.rhythm.parked.
 */
#include "flow/parked_rhythm.h"

#include <utility>

#include "app/app.h"
#include "config/settings.h"
#include "flow/medley.h"
#include "flow/now_playing.h"
#include "rhythm/rhythm.h"

namespace zov::player {

void park_rhythm(App& app) {
  // Goes first, so that a groove the medley left playing is cleared and not parked as if it had
  // been chosen.
  cancel_medley_steps(app);
  RhythmState& state = app.rhythm.state;
  const Rhythm::Parked running{.style = state.style.exchange(0),
                               .metronome_on = state.metronome_on.exchange(false),
                               .perc_on = state.perc_on.exchange(false),
                               .medley = std::exchange(app.settings.medley.on, false)};
  // A second call before a restore finds everything already off, so the first copy is kept.
  if (!app.rhythm.parked) app.rhythm.parked = running;
}

void restore_parked_rhythm(App& app) {
  const auto parked = std::exchange(app.rhythm.parked, std::nullopt);
  if (!parked) return;
  RhythmState& state = app.rhythm.state;
  state.style = parked->style;
  state.metronome_on = parked->metronome_on;
  state.perc_on = parked->perc_on;
  app.settings.medley.on = parked->medley;
}

void poll_parked_rhythm(App& app) {
  if (!app.playing.current || app.playing.song_done) restore_parked_rhythm(app);
}

}  // namespace zov::player
