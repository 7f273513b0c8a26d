// Opening the output again: at the user's wish, after a loss, or with a longer buffer against stutter.
#include <utility>

#include "app/app.h"
#include "app/edition.h"
#include "app/host.h"
#include "app/toasts.h"
#include "config/settings.h"
#include "flow/now_playing.h"
#include "flow/playback.h"
#include "sound/audio_io.h"
#include "synth/mixer.h"
#include "synth/output.h"
#include "synth/transport.h"
#include "zov_i18n/tr.h"
#include "zov_synth/device/devices.h"
#include "zov_synth/engine/engine_live.h"

namespace zov::player {
namespace {

constexpr std::uint64_t tolerated_underruns = 2;
constexpr double watch_seconds = 15;
constexpr double settle_seconds = 20;
// A clip sent at a song's end, as its cheer, reaches the engine a block or a worker later.
constexpr double clip_reach_seconds = 1.5;

void start_chosen_output(App& app) {
  app.synth.outputs.out_channels = app.settings.outputs.channels;
  start_output(app.synth, app.settings.outputs.device);
  // The output takes the system's device by itself when the chosen one is not listed.
  app.audio.audio_fell_back = app.settings.outputs.device && !app.synth.outputs.output_error &&
                              !synth::audio::find_device(*app.host.audio, synth::audio::Direction::output,
                                                         app.settings.outputs.device);
}

void raise_steadiness(App& app, config::AudioSteady level) {
  app.settings.engine.audio_steady = level;
  set_audio_steady(app.synth, static_cast<std::uint8_t>(level));
  app.audio.stutter_watch.restart_pending = true;
}

void lighten_load(App& app) {
  config::Settings& settings = app.settings;
  if (settings.engine.audio_steady == config::AudioSteady::normal) {
    raise_steadiness(app, config::AudioSteady::steady);
    notify(app.toasts, app.edition.texts().steadier_sound);
  } else if (!settings.engine.lowspec) {
    settings.engine.lowspec = true;
    set_low_spec(app.synth, true);
    notify(app.toasts, app.edition.texts().low_spec_on);
  } else if (settings.engine.audio_steady == config::AudioSteady::steady) {
    raise_steadiness(app, config::AudioSteady::very_steady);
    notify(app.toasts, app.edition.texts().steadiest_sound);
  }
}

}  // namespace

void give_up_asio(App& app) {
  config::OutputSettings& outputs = app.settings.outputs;
  if (!outputs.asio) return;
  outputs.asio = false;
  outputs.device.reset();
  report_error(app.toasts, "เปิด ASIO ไม่ได้ (ไม่มีไดรเวอร์ หรือมีโปรแกรมอื่นใช้อยู่) จึงใช้ระบบเสียงของ Windows แทน");
}

void restart_audio(App& app, ShowPass) {
  app.synth.outputs.preferred_rate = app.settings.outputs.sample_rate;
  give_up_asio(app);
  start_chosen_output(app);
  if (app.playing.current) {
    stop(app);
    app.playing.song_done = true;
  }
  failure_ended(app.toasts, no_output);
  if (app.synth.outputs.output_error) {
    report_failure(app.toasts, no_output, trf("ไม่มีเสียงออก: {}", *app.synth.outputs.output_error));
  } else {
    app.audio.audio_lost = false;
    notify(app.toasts, trf("เสียงออก: {}", app.synth.outputs.status));
  }
}

void check_audio_output(App& app) {
  SynthControl& synth = app.synth;
  AudioIo& audio = app.audio;
  start_chosen_output(app);
  if (synth.outputs.output_error && app.host.write_report)
    app.host.write_report("audio", *synth.outputs.output_error);
  if (synth.outputs.output_error && app.settings.outputs.device) {
    start_output(synth, std::nullopt);
    audio.audio_fell_back = !synth.outputs.output_error;
  }

  const bool was_lost = std::exchange(audio.audio_lost, synth.outputs.output_error.has_value());
  if (!audio.audio_lost) failure_ended(app.toasts, no_output);
  if (audio.audio_fell_back) {
    notify(app.toasts, trf("การ์ดเสียงที่เลือกไม่อยู่ ใช้การ์ดเสียงของเครื่องแทนชั่วคราว: {}", synth.outputs.status));
  } else if (!audio.audio_lost) {
    notify(app.toasts, trf("เชื่อมต่อเสียงใหม่แล้ว: {}", synth.outputs.status));
  } else if (!was_lost) {
    report_failure(app.toasts, no_output, "เสียงหลุด: ไม่พบการ์ดเสียง โปรแกรมจะลองเชื่อมต่อใหม่เองทุก 5 วินาที");
  }
}

void audio_stutter_advice(App& app) {
  StutterWatch& watch = app.audio.stutter_watch;
  const bool playing = app.synth.transport.play_state == PlayState::playing;
  // A new output starts a new engine, which has none of the clips that were playing, nor the one on its way
  // to the old: the longer buffer waits while a clip plays, and a moment after one was sent.
  const bool clip_due = watch.clip_sent_at && app.now - *watch.clip_sent_at < clip_reach_seconds;
  const bool quiet = !playing && !clip_due && app.synth.live.one_shots.load() == 0;
  if (quiet && std::exchange(watch.restart_pending, false)) check_audio_output(app);
  if (!playing || !app.settings.engine.auto_light || app.now < watch.next_step_at)
    return watch.window.reset();

  const std::uint64_t underruns = app.synth.live.xruns.load();
  if (watch.window && underruns > watch.window->underruns + tolerated_underruns) {
    watch.window.reset();
    watch.next_step_at = app.now + settle_seconds;
    lighten_load(app);
  } else if (!watch.window || app.now - watch.window->start > watch_seconds) {
    watch.window = {.start = app.now, .underruns = underruns};
  }
}

}  // namespace zov::player
