#include "score/score_tracker.h"

#include <algorithm>

#include "app/app.h"
#include "config/settings.h"
#include "flow/now_playing.h"
#include "score/score.h"
#include "synth/transport.h"
#include "zov_base/numeric.h"
#include "zov_synth/engine/engine_live.h"
#include "zov_synth/mic/mic_shared.h"

namespace zov::player {
namespace {

constexpr double longest_step = 0.1;  // seconds; more is a seek

const MelodyNote* note_at(const std::vector<MelodyNote>& melody, double time) {
  const auto after = std::ranges::upper_bound(melody, time, {}, &MelodyNote::start);
  return after != melody.begin() && time < after[-1].end ? &after[-1] : nullptr;
}

// Any octave will do.
double credit(float sung, int wanted) {
  const float semitones_off = std::abs(std::remainder(sung - wanted, 12.0f));
  return semitones_off < 1 ? 1 : semitones_off < 2 ? 0.5 : 0;
}

}  // namespace

void score_tracker_step(App& app) {
  Score& score = app.score;
  const double position = song_position(app.synth);
  const double played = bounded(position - std::exchange(score.counted_to, position), 0, longest_step);
  const auto& mic = *app.synth.live.mic;
  const bool mic_is_on =
      app.settings.mic.feature && mic.param(synth::voice_strip, synth::MicParam::on) >= 0.5f;
  if (!mic_is_on || !app.playing.current || app.synth.transport.play_state != PlayState::playing) return;

  const auto* note = note_at(app.playing.current->melody_notes, position);
  const float sung = mic.sung_note;
  if (!note || sung < 0) return;
  score.voiced += played;
  score.on_pitch += played * credit(sung, note->note + app.synth.transport.key);
}

}  // namespace zov::player
