#include "crowd/cheer.h"

#include <algorithm>
#include <cmath>

#include "app/app.h"
#include "config/settings.h"
#include "crowd/crowd_clip.h"
#include "sound/audio_io.h"
#include "synth/output.h"
#include "synth/send.h"
#include "synth/synth_control.h"
#include "zov_base/numeric.h"
#include "zov_base/thread.h"
#include "zov_synth/engine/commands.h"

namespace zov::player {
namespace {

float star_factor(int stars) {
  constexpr float factors[] = {0.55f, 0.55f, 0.65f, 0.8f, 0.9f, 1.0f};
  return factors[std::clamp(stars, 0, 5)];
}

// The rates that the settings offer; any other, as from a damaged file, warms up at the usual one.
std::uint32_t warm_up_rate(std::uint32_t asked) {
  constexpr std::uint32_t offered[] = {44100, 48000, 96000, 192000};
  return std::ranges::find(offered, asked) != std::end(offered) ? asked : 48000;
}

}  // namespace

void crowd_cheer(App& app, int stars) {
  const float level = bounded(app.settings.show.crowd_level, 0, 1) * star_factor(stars);
  if (level <= 0) return;
  app.audio.stutter_watch.clip_sent_at = app.now;
  const auto rate = round_to<std::uint32_t>(app.synth.outputs.rate);
  if (crowd::CrowdClip clip = crowd::cached_clip(stars, rate)) {
    return send(app.synth, cmd::PlaySample{.clip = std::move(clip), .gain = level, .id = cheer_sound});
  }
  // A failure to start is no loss worth telling: the song has ended either way.
  (void)start_worker("crowd", [queue = command_queue(app.synth), stars, rate, level] {
    synth::EngineCmd play =
        cmd::PlaySample{.clip = crowd::render_clip(stars, rate), .gain = level, .id = cheer_sound};
    queue->try_push(std::move(play));
  });
}

void warm_up_crowd(App& app) {
  if (app.settings.show.crowd_fx) crowd::spawn_thread(warm_up_rate(app.settings.outputs.sample_rate));
}

}  // namespace zov::player
