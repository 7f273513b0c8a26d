// Opening and closing the live input, which the settings remember.
#include "app/app.h"
#include "app/host.h"
#include "app/toasts.h"
#include "config/settings.h"
#include "score/score.h"
#include "sound/audio_io.h"
#include "sound/sound_windows.h"
#include "synth/output.h"
#include "zov_i18n/tr.h"
#include "zov_synth/device/devices.h"
#include "zov_synth/engine/engine_live.h"
#include "zov_synth/mic/mic_shared.h"

namespace zov::player {

// The result goes into the settings either way, so a device that fails to open also clears the
// stored `enabled`. On failure `mic_open` keeps the value it had.
bool open_mic(App& app) {
  const auto opened = open_mic(app.synth, app.settings.mic.device);
  app.settings.mic.enabled = opened.has_value();
  if (opened) {
    app.audio.mic_open = true;
  } else {
    report_error(app.toasts, trf("เปิดไมค์ไม่ได้: {}", opened.error().message));
  }
  return opened.has_value();
}

void close_mic(App& app) {
  // Both closing and storing come after this loop: `store_mic_strips` copies the live values, so
  // the strips are remembered as switched off.
  for (std::size_t strip = 0; strip < synth::mic_strip_count; ++strip) {
    app.synth.live.mic->set_param(strip, synth::MicParam::on, 0);
  }
  close_mic(app.synth);
  app.settings.mic.enabled = app.audio.mic_open = false;
  store_mic_strips(app);
}

void toggle_mic_feature(App& app) {
  bool& on = app.settings.mic.feature;
  on = !on;
  if (on) return;
  app.sound_windows.mic = false;
  if (app.audio.mic_open) close_mic(app);
  // What was sung so far no longer counts towards the song's score.
  app.score.voiced = app.score.on_pitch = 0;
}

const std::vector<std::string>& input_devices(App& app) {
  AudioIo& audio = app.audio;
  // `inputs_listed_at` starts at -1, so the first call reads at once. After an empty read at 10.0,
  // a call at 10.5 returns the empty list and one at 11.0 reads again.
  if (audio.input_names.empty() && (audio.inputs_listed_at < 0 || app.now - audio.inputs_listed_at >= 1)) {
    rescan_input_devices(app);
  }
  return audio.input_names;
}

void rescan_input_devices(App& app) {
  // Noted even when no device is found, since this time is what holds back the next read of an
  // empty list.
  app.audio.inputs_listed_at = app.now;
  app.audio.input_names =
      app.host.audio ? synth::audio::input_device_names(*app.host.audio) : std::vector<std::string>{};
}

void store_mic_strips(App& app) {
  auto& stored = app.settings.mic.strips;
  stored.clear();
  for (const auto& strip : app.synth.live.mic->strips) stored.emplace_back(strip.begin(), strip.end());
}

}  // namespace zov::player
