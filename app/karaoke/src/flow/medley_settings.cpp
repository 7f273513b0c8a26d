#include "flow/medley_settings.h"

#include <algorithm>

#include "app/app.h"
#include "app/host.h"
#include "config/settings.h"
#include "flow/medley.h"
#include "flow/medley_fills.h"

namespace zov::player {

void switch_medley_trim(config::Settings& settings, ShowPass) {
  settings.medley.trim = !settings.medley.trim;
  if (settings.medley.trim) settings.medley.on = true;
}

void choose_own_medley_tempo(config::Settings& settings) {
  if (!settings.medley.speed_bpm) settings.medley.speed_bpm = first_own_bpm;
}

void choose_own_medley_key(config::Settings& settings) {
  if (!settings.medley.key) settings.medley.key = 0;
}

void preview_fill(App& app, std::size_t index) {
  const auto fills = medley_fills();
  if (index >= fills.size()) return;
  const double beat = 60 / preview_bpm;
  std::vector<TimedHit> hits;
  for (const FillHit& hit : fills[index].hits)
    hits.push_back({.time = app.now + hit.beat * beat, .note = hit.note, .velocity = hit.velocity});
  // The table lists them in time, and the next one due is the last.
  std::ranges::reverse(hits);
  app.medley.fill_hits = std::move(hits);
  // The first hit sounds now, not a frame later, which a busy computer would make late against the rest.
  poll_fill_hits(app);
  app.host.repaint(0);
}

}  // namespace zov::player
