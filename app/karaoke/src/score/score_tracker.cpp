/*
 * Adds up, frame by frame, how long a melody note was due and how much of that was sung on pitch.
 * Each step first takes in a finished reference melody, then compares the microphone's note with
 * the one due at the song position.
 */
#include "score/score_tracker.h"

#include <algorithm>
#include <cmath>

#include "app/app.h"
#include "app/jobs.h"
#include "config/settings.h"
#include "score/score.h"
#include "synth/transport.h"
#include "zov_synth/engine/engine_live.h"
#include "zov_synth/mic/mic_shared.h"

namespace zov::player {
namespace {

constexpr double longest_step = 0.1;  // seconds; a stalled frame counts no more
constexpr std::size_t look_back = 8;  // notes

// Any octave will do.
double credit(float sung, int wanted) {
  // Shifting by 6 around the wrap gives the shortest distance within an octave: 72.3 against 60
  // leaves 6.3, so 0.3 semitones off and full credit.
  float off = std::fmod(sung - static_cast<float>(wanted) + 6, 12.0f);
  if (off < 0) off += 12;
  const float semitones_off = std::abs(off - 6);
  return semitones_off < 1 ? 1 : semitones_off < 2 ? 0.5 : 0;
}

void take_reference(App& app) {
  auto notes = take_result(app.score.reference_job, [] { return std::vector<NoteSegment>{}; });
  if (notes && !notes->empty() && app.playing.current) app.playing.current->melody_notes = std::move(*notes);
}

bool is_scoring(const App& app) {
  const auto& mic = *app.synth.live.mic;
  return app.settings.mic.feature && mic.running &&
         mic.param(synth::voice_strip, synth::MicParam::on) >= 0.5f && app.playing.current &&
         app.synth.transport.play_state == PlayState::playing;
}

}  // namespace

const NoteSegment* due_note(std::span<const NoteSegment> melody, double time) {
  // Needs notes sorted by start. Walking back from here, the latest one still sounding wins.
  const auto begun = std::ranges::upper_bound(melody, time, {}, &NoteSegment::start);
  const auto earliest = begun - std::min<std::ptrdiff_t>(begun - melody.begin(), look_back);
  for (auto note = begun; note != earliest; --note) {
    if (note[-1].end > time) return &note[-1];
  }
  return nullptr;
}

void score_tracker_step(App& app) {
  take_reference(app);
  Score& score = app.score;
  const double step = app.now - score.last_step_at.value_or(app.now);
  // Updated even when nothing is scored, so a pause is not counted afterwards.
  score.last_step_at = app.now;
  if (!is_scoring(app)) return;

  const auto* note = due_note(app.playing.current->melody_notes, song_position(app.synth));
  if (!note) return;
  const double counted = std::clamp(step, 0.0, longest_step);
  score.voiced += counted;
  const float sung = app.synth.live.mic->sung_note;
  // The time has already counted as voiced, so a frame without a sung note lowers the share.
  if (sung < 0) return;
  score.on_pitch += counted * credit(sung, note->note + app.synth.transport.key);
}

}  // namespace zov::player
