/*
 * Measures on each poll how far off the playing song's choruses are, and queues a drum fill timed
 * to end on the one coming up. The hits go into the medley's own queue, which is left alone while
 * it still holds any.
 */
#include "flow/chorus_fills.h"

#include "app/app.h"
#include "config/settings.h"
#include "flow/medley.h"
#include "flow/now_playing.h"
#include "synth/transport.h"

namespace zov::player {
namespace {

// Seconds before the fill's first beat.
constexpr double rearm_distance = 1;
constexpr double plan_distance = 0.05;
// Seconds before the chorus.
constexpr double shortest_lead_in = 0.3;
constexpr double latest_notice = -0.5;

void lead_into(App& app, ChorusMark& chorus, double bpm) {
  // Song time becomes time to wait: 6 seconds of song at speed 1.5 are 4.
  const double distance = (chorus.start - song_position(app.synth)) / app.synth.transport.speed;
  const double fill_distance = distance - chorus_fill_seconds(bpm);
  // After a seek back the chorus gets its fill again.
  if (fill_distance > rearm_distance) chorus.filled = false;
  if (chorus.filled || fill_distance > plan_distance || distance < latest_notice) return;

  // Set before the checks below, so a chorus that is too near or finds the queue busy is passed
  // over, not tried again next frame.
  chorus.filled = true;
  auto& hits = app.medley.fill_hits;
  if (distance < shortest_lead_in || !hits.empty()) return;
  hits = build_chorus_fill(bpm, app.now + distance).hits;
  std::erase_if(hits, [&](const TimedHit& hit) { return hit.time < app.now; });
}

}  // namespace

void poll_chorus_fills(App& app) {
  if (app.settings.feel.enhance_mode != config::EnhanceMode::live_show) return;
  if (!app.playing.current || app.synth.transport.play_state != PlayState::playing) return;
  const double bpm = *current_bpm(app);
  for (ChorusMark& chorus : app.playing.current->choruses) lead_into(app, chorus, bpm);
}

}  // namespace zov::player
