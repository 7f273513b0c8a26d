/*
 * Starts, stops and watches the sound and window recordings for the app. The owning pointers in
 * app.recording also serve as the flags that say which recording runs, and each start refuses
 * while the other pointer is set. A toggle and poll_recording end a recording through the same
 * stop functions, which empty the pointer, wait for the thread and pass the outcome on to a toast.
 * The wait blocks the caller until the file is finished. A saved file's path is remembered for
 * later use.
 */
#include "record/recording.h"

#include "app/app.h"
#include "app/host.h"
#include "app/toasts.h"
#include "config/settings.h"
#include "record/audio_recorder.h"
#include "record/file_names.h"
#include "record/screen_recorder.h"
#include "synth/output.h"
#include "synth/synth_control.h"
#include "zov_base/numeric.h"
#include "zov_base/path.h"
#include "zov_base/time.h"
#include "zov_base/utf8.h"
#include "zov_i18n/tr.h"
#include "zov_record/record_sink.h"

namespace zov::player {
namespace {

constexpr double screenshot_every = 0.083;     // seconds: about 12 pictures a second
constexpr double screenshot_lost_after = 2.0;  // an unanswered request is asked again

std::string new_recording_path(const App& app, SongTitle song, std::string_view extension) {
  // The host's clock wins when it supplies one. The time is written with hyphens because a colon
  // is forbidden in Windows file names.
  const auto now = app.host.unix_time ? app.host.unix_time() : unix_seconds();
  return recorder::file_path(recordings_folder(app), song, format_local_time("%Y-%m-%d_%H-%M-%S", now),
                             extension);
}

// Both the start of a recording and poll_recording take the rate from here, so the two values they
// compare are converted in the same way.
std::uint32_t engine_rate(const App& app) {
  return saturate<std::uint32_t>(app.synth.outputs.rate);
}

bool has_output(const App& app) {
  return !app.synth.outputs.output_error.has_value() && app.synth.outputs.output == OutputKind::stream;
}

std::string name_of(std::string_view path) {
  return utf8::lossy(path::file_name(path));
}

void stop_screen(App& app) {
  // Moving the pointer out first means the app no longer counts as recording by the time the toast
  // is shown. With no recorder nothing happens.
  if (auto recorder = std::move(app.recording.screen)) {
    screen_recording_done_toast(app, stop_screen_recorder(std::move(recorder)));
  }
}

void start_audio(App& app, SongTitle song) {
  if (app.recording.screen) {
    return notify_error(app.toasts, "หยุดบันทึกวิดีโอก่อน แล้วค่อยบันทึกเสียง MP3 (สองอย่างใช้เสียงชุดเดียวกัน)");
  }
  if (!has_output(app)) return notify_error(app.toasts, "ไม่มีอุปกรณ์เสียงที่เปิดอยู่ จึงไม่มีเสียงให้บันทึก");
  const record::Format format = app.settings.recording.format();
  const auto path = new_recording_path(app, song, record::extension(format));
  const auto rate = engine_rate(app);
  // The sink is opened before the capture is touched, so a file that cannot be opened leaves the
  // engine as it was. The sink and the recorder must get the same rate, since poll_recording
  // checks the recorder's.
  auto sink = record::RecordSink::open(path, format, rate, mp3_recording_kbps(app.settings.recording.kbps));
  if (!sink) return report_error(app.toasts, trf("บันทึกเสียงไม่ได้: {}", sink.error().message));
  auto recorder = start_recorder(std::move(*sink), path, rate, app.now, app.synth.live);
  if (!recorder) return report_error(app.toasts, trf("บันทึกเสียงไม่ได้: {}", recorder.error().message));
  app.recording.audio = std::move(*recorder);
  notify(app.toasts, "เริ่มบันทึกเสียงแล้ว");
}

void start_screen(App& app, SongTitle song) {
  if (app.recording.audio) {
    return notify_error(app.toasts, "หยุดบันทึกเสียง MP3 ก่อน แล้วค่อยบันทึกวิดีโอ (สองอย่างใช้เสียงชุดเดียวกัน)");
  }
  if (!has_output(app)) return notify_error(app.toasts, "ไม่มีอุปกรณ์เสียงที่เปิดอยู่ จึงไม่มีเสียงให้บันทึก");
  // No file is opened at this point. The thread creates it with the first usable picture, so a bad
  // path shows up only when poll_recording finds the thread finished.
  auto recorder =
      start_screen_recorder(new_recording_path(app, song, "avi"), engine_rate(app), app.now, app.synth.live);
  if (!recorder) return report_error(app.toasts, trf("บันทึกวิดีโอไม่ได้: {}", recorder.error().message));
  app.recording.screen = std::move(*recorder);
  notify(app.toasts, "เริ่มบันทึกวิดีโอหน้าจอแล้ว");
}

}  // namespace

// Defined here and not in the header because the unique pointers need the complete recorder types
// to destroy them.
Recording::Recording() = default;
Recording::~Recording() = default;

std::string recordings_folder(const App& app) {
  // The argument of value_or is evaluated either way, so the default folder is looked up even when
  // the host names one.
  return app.host.folders.recordings.value_or(recordings_dir());
}

// Only exact matches pass: 320 stays 320, while 200 becomes 192 and is not rounded to a neighbour.
std::uint32_t mp3_recording_kbps(std::uint32_t setting) {
  for (const std::uint32_t kbps : {128u, 192u, 256u, 320u}) {
    if (setting == kbps) return kbps;
  }
  return 192;
}

void toggle_recording(App& app, SongTitle song) {
  if (app.recording.audio) return stop_recording(app);
  start_audio(app, song);
}

void toggle_screen_recording(App& app, SongTitle song) {
  if (app.recording.screen) return stop_screen(app);
  start_screen(app, song);
}

void stop_recording(App& app) {
  if (auto recorder = std::move(app.recording.audio))
    recording_done_toast(app, stop_recorder(std::move(recorder)));
}

void recording_done_toast(App& app, const Result<std::string>& outcome) {
  // A failure leaves last_audio pointing at the previous saved file.
  if (!outcome) return report_error(app.toasts, trf("บันทึกเสียงไม่ได้: {}", outcome.error().message));
  app.recording.last_audio = *outcome;
  notify(app.toasts, trf("บันทึกเสียงแล้ว: {}", name_of(*outcome)));
}

void screen_recording_done_toast(App& app, const Result<SavedVideo>& outcome) {
  if (!outcome) return report_error(app.toasts, trf("บันทึกวิดีโอไม่ได้: {}", outcome.error().message));
  app.recording.last_video = outcome->path;
  notify(app.toasts, trf("บันทึกวิดีโอแล้ว: {}", name_of(outcome->path)));
  // Reaching the size limit still counts as a saved video, so this message follows the one that
  // names the file.
  if (outcome->size_limited) {
    notify_error(app.toasts, "ไฟล์วิดีโอถึงขนาดสูงสุดแล้ว โปรแกรมจึงหยุดบันทึกให้ ถ้าจะบันทึกต่อให้กดเริ่มใหม่");
  }
}

void poll_recording(App& app) {
  // A file keeps the rate it began with: sound at another rate would play at the wrong speed.
  if (const auto& audio = app.recording.audio) {
    // A recording begun at 44100 is saved and ended once the output runs at 48000. A thread that
    // finished by itself is collected here too, which brings its error to the user.
    if (audio->outcome->finished.load(std::memory_order_acquire) || audio->rate != engine_rate(app))
      stop_recording(app);
  }
  if (const auto& screen = app.recording.screen) {
    if (screen->outcome->finished.load(std::memory_order_acquire) || screen->rate != engine_rate(app)) {
      stop_screen(app);
    }
  }
}

// At most one request is open at a time, unless it goes unanswered for two seconds. Asked at
// 10.000 and answered at 10.030, the next request goes out at 10.083 or later; without an answer
// it is repeated from 12.000.
bool screenrec_tick(App& app, std::optional<WindowPicture> arrived) {
  auto& recorder = app.recording.screen;
  if (!recorder) return false;
  if (arrived) {
    // The request counts as answered even when the channel drops the picture, so a slow encoder
    // does not hold up the next request.
    recorder->screenshot_asked = false;
    (void)recorder->pictures.try_send(std::move(*arrived));  // a full channel drops the picture
  }
  const double elapsed = app.now - recorder->last_request_at;
  const bool ask =
      recorder->screenshot_asked ? elapsed >= screenshot_lost_after : elapsed >= screenshot_every;
  if (ask) {
    recorder->screenshot_asked = true;
    // The interval runs from request to request, so the time an answer takes is not added to it.
    recorder->last_request_at = app.now;
  }
  // This function runs once per frame, so it asks for another frame to keep the requests going
  // while nothing else changes on screen.
  app.host.repaint(screenshot_every);
  return ask;
}

}  // namespace zov::player
