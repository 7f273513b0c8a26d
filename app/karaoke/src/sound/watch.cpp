#include "sound/watch.h"

#include <algorithm>

#include "app/app.h"
#include "app/host.h"
#include "app/toasts.h"
#include "config/settings.h"
#include "sound/audio_io.h"
#include "synth/mixer.h"
#include "synth/output.h"
#include "zov_base/numeric.h"
#include "zov_synth/device/devices.h"
#include "zov_synth/engine/engine_live.h"
#include "zov_synth/mic/mic_shared.h"

namespace zov::player {
namespace {

using synth::MicParam;

constexpr float loudness_worth_storing = 0.1f;  // as a share of the stored one
constexpr float voice_peak = 0.05f;
constexpr double voice_needed = 0.3;  // seconds, as are the next four
constexpr double longest_voice_step = 0.1;
constexpr double mic_retry_interval = 4;
constexpr double device_look_interval = 15;
constexpr double idle_look_interval = 5;
constexpr double longest_input_stall = 4;  // as the output's
constexpr std::string_view lost_input = "microphone";

// The stored figure gives a new engine its start, and then follows what the engine measures.
void sync_midi_loudness(SynthControl& synth, float& stored) {
  if (stored > 0 && synth.mixer.midi_loud == 0) set_midi_loud(synth, stored);
  const float measured = synth.live.midi_loudness.load();
  if (measured > 0 && std::abs(measured / std::max(stored, 1e-9f) - 1) > loudness_worth_storing)
    stored = measured;
}

bool hears_voice(const synth::MicShared& mic) {
  const auto input = saturate<std::size_t>(mic.param(synth::voice_strip, MicParam::channel));
  return mic.input_meters[std::min(input, mic.input_meters.size() - 1)] > voice_peak;
}

void listen_for_voice(App& app) {
  AudioIo& audio = app.audio;
  synth::MicShared& mic = *app.synth.live.mic;
  if (audio.mic_voice_manual || mic.param(synth::voice_strip, MicParam::on) > 0.5f) {
    audio.voice_time = 0;
    return;
  }
  app.host.repaint(longest_voice_step);
  const double step = bounded(app.now - std::exchange(audio.voice_tick_at, app.now), 0, longest_voice_step);
  audio.voice_time = std::max(audio.voice_time + (hears_voice(mic) ? step : -step / 2), 0.0);
  if (audio.voice_time < voice_needed) return;

  audio.voice_time = 0;
  mic.set_param(synth::voice_strip, MicParam::on, 1);
  store_mic_strips(app);
  notify(app.toasts, "มีเสียงเข้าไมค์ เปิดไมค์ร้องให้อัตโนมัติแล้ว");
}

void retry_microphone(App& app) {
  if (app.now < app.audio.mic_retry_at) return app.host.repaint(app.audio.mic_retry_at - app.now);
  app.audio.mic_retry_at = app.now + mic_retry_interval;
  if (!open_mic(app.synth, app.settings.mic.device)) return app.host.repaint(mic_retry_interval);
  app.settings.mic.enabled = true;
  notify(app.toasts, "เจออุปกรณ์รับเสียงแล้ว เปิดรับเสียงไมค์ให้อัตโนมัติ");
}

// A capture device that told of its end, or whose buffers stopped coming without a word.
bool input_is_lost(App& app) {
  const synth::MicShared& mic = *app.synth.live.mic;
  AudioIo& audio = app.audio;
  const auto callbacks = mic.callbacks.load(std::memory_order_relaxed);
  if (!std::exchange(audio.mic_watched, true)) {
    audio.mic_callbacks = callbacks;
    audio.mic_heard_at = app.now;
  }
  if (std::exchange(audio.mic_callbacks, callbacks) != callbacks) {
    audio.mic_heard_at = app.now;
    if (std::exchange(audio.mic_returning, false)) {
      failure_ended(app.toasts, lost_input);
      notify(app.toasts, "เจออุปกรณ์รับเสียงแล้ว เปิดรับเสียงไมค์ให้อัตโนมัติ");
    }
  }
  // An idle window draws no frames, and the watch must still look.
  app.host.repaint(longest_input_stall);
  return mic.device_lost.load() || app.now - audio.mic_heard_at > longest_input_stall;
}

void lose_input(App& app) {
  close_mic(app.synth);
  app.synth.outputs.mic_error = "the input device has gone away";
  app.settings.mic.enabled = false;
  app.audio.mic_lost = true;
  app.audio.mic_returning = false;
  report_failure(app.toasts, lost_input, "ไมค์หลุด: อุปกรณ์รับเสียงไม่ส่งเสียงมาแล้ว จะเปิดให้ใหม่เองเมื่ออุปกรณ์กลับมา");
}

// Once the lost device is listed again, it is opened, whatever the automatic switch-on says.
void reopen_lost_input(App& app) {
  AudioIo& audio = app.audio;
  if (app.now < audio.mic_retry_at) return app.host.repaint(audio.mic_retry_at - app.now);
  audio.mic_retry_at = app.now + mic_retry_interval;
  app.host.repaint(mic_retry_interval);
  const auto& device = app.settings.mic.device;
  if (!synth::audio::find_device(*app.host.audio, synth::audio::Direction::input, device)) return;
  if (!open_mic(app.synth, device)) return;
  app.settings.mic.enabled = true;
  audio.mic_lost = false;
  audio.mic_returning = true;
}

bool chosen_device_is_back(App& app) {
  if (!app.audio.audio_fell_back || app.now - app.audio.device_look_at <= device_look_interval) return false;
  app.audio.device_look_at = app.now;
  const auto& chosen = app.settings.outputs.device;
  return chosen && synth::audio::find_device(*app.host.audio, synth::audio::Direction::output, chosen);
}

}  // namespace

void sync_engine_settings(App& app) {
  config::Settings& settings = app.settings;
  set_auto_level(app.synth, {.on = settings.master.auto_level, .target_db = settings.master.auto_level_db});
  sync_midi_loudness(app.synth, settings.master.midi_loud);
  set_enhance_mode(app.synth, static_cast<std::uint8_t>(settings.feel.enhance_mode));
  settings.master.volume = app.synth.mixer.volume;
}

void watch_microphone(App& app) {
  // A lost capture device shows as one that failed to open, and is opened again once it is back.
  if (mic_stream(app.synth)) {
    if (input_is_lost(app)) lose_input(app);
  } else {
    app.audio.mic_watched = false;
    if (app.audio.mic_lost && app.audio.mic_open) return reopen_lost_input(app);
  }
  if (!app.settings.mic.auto_on || !app.settings.mic.feature) return;
  if (mic_stream(app.synth)) {
    listen_for_voice(app);
  } else if (app.audio.mic_open) {
    retry_microphone(app);
  }
}

void watch_output(App& app) {
  if (chosen_device_is_back(app) || output_check_due(app.synth, app.now)) check_audio_output(app);
  // An idle window draws no frames, and the sound must come back all the same.
  if (app.synth.outputs.output_error || app.audio.audio_fell_back) app.host.repaint(idle_look_interval);
}

}  // namespace zov::player
