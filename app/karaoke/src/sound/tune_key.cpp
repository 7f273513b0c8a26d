/*
 * Sets the voice strip's tuning to the key in which the current song sounds, transposition
 * included, as long as that strip follows the song.
 */
#include "sound/tune_key.h"

#include "app/app.h"
#include "flow/now_playing.h"
#include "synth/synth_control.h"
#include "synth/transport.h"
#include "zov_base/numeric.h"
#include "zov_synth/engine/engine_live.h"
#include "zov_synth/mic/mic_shared.h"

namespace zov::player {
namespace {

// Places in `synth::tune_scales`.
constexpr float chromatic_scale = 0;
constexpr float major_scale = 1;
constexpr float minor_scale = 2;

}  // namespace

void follow_song_key(App& app) {
  using synth::MicParam, synth::voice_strip;
  synth::MicShared& mic = *app.synth.live.mic;
  // Parameters are floats, so a switch counts as on from 0.5.
  if (mic.param(voice_strip, MicParam::tune_follows_song) < 0.5f) return;

  const auto& current = app.playing.current;
  if (!current || !current->key) return mic.set_param(voice_strip, MicParam::tune_scale, chromatic_scale);
  // Wrapped to stay within the twelve notes: tonic 11 raised by 3 gives 14, which becomes 2.
  mic.set_param(voice_strip, MicParam::tune_key, wrap(current->key->tonic + app.synth.transport.key, 12));
  mic.set_param(voice_strip, MicParam::tune_scale, current->key->minor ? minor_scale : major_scale);
}

}  // namespace zov::player
