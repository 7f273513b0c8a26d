/*
 * Gives the stage its pulse: a flash for the kick drum and a row of four dots for the beat in the
 * bar. The flash follows the kick's measured level when the song uses one and the beat position
 * otherwise; the dots always follow the beat position.
 */
#include "ui/stage/beat.h"

#include "app/app.h"
#include "flow/now_playing.h"
#include "rhythm/song_beat.h"
#include "synth/mixer.h"
#include "synth/readings.h"
#include "synth/transport.h"
#include "ui/stage/stage_ids.h"

namespace zov::player::ui {
namespace {

bool has_kick(const SynthControl& synth) {
  for (std::size_t note = 0; note < synth.transport.drum_notes.size(); ++note) {
    // The note number indexes both tables, so they must stay in step.
    if (synth.transport.drum_notes[note] && synth::general_midi_drum_pieces[note] == synth::DrumPiece::kick)
      return true;
  }
  return false;
}

}  // namespace

float KickDetector::flash(double now, float peak) {
  constexpr float faintest_hit = 0.04f;
  constexpr double decay_seconds = 0.13;
  // A hit must rise clearly above the previous call's peak, so a held level does not fire again:
  // after 0.4 it takes more than 0.52.
  if (peak > faintest_hit && peak > 0.02f + 1.25f * last_peak_) hit_at_ = now;
  last_peak_ = peak;
  // Fades to about 0.37 after 0.13 seconds.
  return static_cast<float>(std::exp((hit_at_ - now) / decay_seconds));
}

float kick_flash(gui::Context& ctx, const App& app) {
  if (app.synth.transport.play_state != PlayState::playing) return 0;
  // Cubing makes the flash drop fast: halfway through the beat it is 0.125.
  if (!has_kick(app.synth)) return app.playing.current ? std::pow(1 - beat_position(app).fraction, 3.0f) : 0;
  const auto peaks = strip_peaks(app.synth, StripKind::piece, index_of(synth::DrumPiece::kick));
  return kept::kick_detector.at(ctx).flash(app.now, std::max(peaks.left, peaks.right));
}

void beat_dots(const gui::Painter& painter, gui::Vec2 right_center, const App& app,
               const LyricPalette& colors) {
  constexpr int dots = 4;
  constexpr float radius = 4.5f;
  constexpr float pitch = 15;
  constexpr gui::Color unlit = gui::Color::rgba(169, 172, 181, 89);
  const auto beat = beat_position(app);
  const bool playing = app.synth.transport.play_state == PlayState::playing;
  const float swell = (1 - beat.fraction) * (1 - beat.fraction);
  for (int dot = 0; dot < dots; ++dot) {
    // Counts back from the right edge: the last dot's centre is 4.5 to the left of it, the first's
    // 49.5.
    const auto center = right_center - gui::Vec2{radius + pitch * (dots - 1 - dot), 0};
    const auto color = dot == 0 ? colors.wipe : colors.sung;
    painter.disc(center, radius, unlit);
    if (playing && dot < beat.in_bar) painter.disc(center, radius, color.faded(0.3f));
    if (dot != beat.in_bar) continue;
    if (playing) {
      painter.disc(center, radius + 2 * swell, color.faded(0.55f + 0.45f * swell));
    } else {
      painter.ring(center, radius, {1.5f, color.faded(0.7f)});
    }
  }
}

}  // namespace zov::player::ui
