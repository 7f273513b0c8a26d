// Thai in this file is data: the report is for the makers, and is not translated.
#include "app/frame_watch.h"

#include <fmt/format.h>

#include "app/app.h"
#include "app/host.h"
#include "app/shell.h"
#include "config/settings.h"
#include "library/library.h"
#include "mix/mixer_window.h"
#include "synth/synth_control.h"
#include "synth/transport.h"
#include "zov_synth/engine/engine_live.h"

namespace zov::player {
namespace {

constexpr double window_seconds = 20;
// A frame of exactly this length already counts as slow.
constexpr double slow_frame_ms = 50;
// Nine slow frames in a window still pass; the tenth fails it.
constexpr std::uint32_t most_slow_frames = 9;
constexpr double longest_fine_average_ms = 25;
constexpr std::uint64_t most_underruns = 2;

// In the order of FrameBucket, since slow_report uses one index for the names and the times.
constexpr std::array bucket_names = {"logic", "backdrop", "bar", "mixer", "stage", "other"};

// The figures and the verdict of one finished window, worked out from the raw counts in
// FrameWatch.
struct Window {
  double seconds = 0;
  double fps = 0;
  double average_ms = 0;
  std::uint64_t underruns = 0;
  FrameRates rates;
  bool screen_fine = false;
  bool sound_fine = false;
};

// Assigning a new FrameWatch clears all the counts; only the mark that a report was made is
// carried over.
void start_window(App& app, double now) {
  app.shell.frame_watch = {.window_start = now,
                           .underruns_at_start = app.synth.live.xruns.load(),
                           .reported = app.shell.frame_watch.reported};
  // Cleared with the counts, so that the times per part cover the same frames.
  app.shell.frame_timer.bucket_ms = {};
}

std::string_view yes_no(bool value) {
  return value ? "true" : "false";
}

std::string border_text(const config::Settings& settings) {
  if (const auto& borders = settings.lyrics.borders) {
    return fmt::format("ขอบเนื้อร้อง ปกติ ใน {:.1f} นอก {:.1f} · ปาดสี ใน {:.1f} นอก {:.1f}",
                       borders->normal.inner_width, borders->normal.outer_width, borders->sung.inner_width,
                       borders->sung.outer_width);
  }
  return fmt::format("ขอบเนื้อร้องแบบเดิม {:.1f}", settings.lyrics.outline);
}

// Five lines of figures, then the settings that weigh on speed.
std::string slow_report(const App& app, const Window& window) {
  // The counts are still those of the closed window, as close_window resets only its start.
  const FrameWatch& watch = app.shell.frame_watch;
  const config::Settings& settings = app.settings;
  // A report is made only when at least one of the two failed, so the last case means both.
  const std::string_view kind = window.screen_fine ? "เครื่องช้า: เสียงส่งไม่ทัน (เสียงสะดุด)"
                                : window.sound_fine ? "เครื่องช้า: หน้าจอกระตุก/เมนูตอบสนองช้า"
                                                    : "เครื่องช้า: ทั้งหน้าจอกระตุกและเสียงส่งไม่ทัน";
  std::string buckets;
  for (std::size_t index = 0; index < bucket_names.size(); ++index) {
    if (index > 0) buckets += ", ";
    // An average per frame: 1200 ms booked on logic over 600 frames prints "logic 2.0".
    buckets += fmt::format("{} {:.1f}", bucket_names[index],
                           app.shell.frame_timer.bucket_ms[index] / std::max<std::uint32_t>(watch.frames, 1));
  }
  return fmt::format(
      "{}\n"
      "ภาพ {:.0f} ครั้ง/วินาที (เป้า {:.0f}) · งานของโปรแกรมต่อภาพ เฉลี่ย {:.1f} ms สูงสุด {:.0f} ms · สะดุดเกิน "
      "{:.0f} ms {} ครั้ง ใน {:.0f} วินาที\n"
      "แยกส่วน (ms ต่อภาพ): {}\n"
      "เสียง: โหลดสูงสุด {:.0f}% · ส่งไม่ทัน {} ครั้ง · โน้ตพร้อมกัน {}\n"
      "ตั้งค่า: การใช้ CPU {} · สเปคต่ำ {} · {} · ขนาดเนื้อร้อง {:.2f} · คอร์ดเหนือเนื้อร้อง {} · กล่องคอร์ด {} · "
      "มิกเซอร์เปิด {} · ตัวอักษรเมนูใหญ่ {} · เพลงในคลัง {}",
      kind, window.fps, window.rates.target, window.average_ms, watch.longest_ms, slow_frame_ms,
      watch.slow_frames, window.seconds, buckets, watch.highest_load * 100, window.underruns,
      app.synth.live.voices.load(), static_cast<int>(settings.engine.cpu_mode),
      yes_no(settings.engine.lowspec), border_text(settings), settings.lyrics.scale,
      yes_no(settings.chords.over_lyrics && !settings.chords.hidden),
      yes_no(settings.chords.show && !settings.chords.hidden), yes_no(app.mixer_window.open),
      yes_no(settings.ui.large), app.library.db().songs().size());
}

// Needs a running window. Taking its start out ends it, so the next frame of a playing song opens
// a new one.
Window close_window(App& app, double now) {
  FrameWatch& watch = app.shell.frame_watch;
  Window window{.seconds = now - *std::exchange(watch.window_start, std::nullopt)};
  window.fps = watch.frames / window.seconds;
  window.average_ms = watch.sum_ms / std::max<std::uint32_t>(watch.frames, 1);
  // The difference of two readings of the running total.
  window.underruns = app.synth.live.xruns.load() - watch.underruns_at_start;
  window.rates = frame_rates(app);
  // All three must hold. With rates of 50 and 30, 600 frames in 20 s make 30 a second and just
  // pass, if no more than nine were slow and the average is at most 25 ms.
  window.screen_fine = watch.slow_frames <= most_slow_frames && window.fps >= window.rates.least &&
                       window.average_ms <= longest_fine_average_ms;
  window.sound_fine = window.underruns <= most_underruns;
  return window;
}

}  // namespace

// Low-spec mode and software rendering outrank the chosen CPU mode. The target follows the pause
// between frames, as 50 ms gives 20 a second, and the least is 60% of it: 12, 18 or 30.
FrameRates frame_rates(const App& app) {
  const config::Settings& settings = app.settings;
  if (settings.engine.lowspec || app.shell.software_renderer ||
      settings.engine.cpu_mode == config::CpuMode::every_50_ms)
    return {20, 12};
  if (settings.engine.cpu_mode == config::CpuMode::every_33_ms) return {30, 18};
  return {50, 30};
}

void watch_frame_times(App& app, double now) {
  FrameTimer& timer = app.shell.frame_timer;
  FrameWatch& watch = app.shell.frame_watch;
  // Booked ahead of the early returns, so that the remainder of each frame lands in a bucket.
  timer.lap(FrameBucket::other, now);
  // Taken out, so that one begin_frame is measured once; a call without a new one stops here.
  const auto frame_start = std::exchange(timer.frame_start, std::nullopt);
  if (!frame_start) return;
  if (app.synth.transport.play_state != PlayState::playing || watch.reported) {
    // A pause throws the unfinished window away, so idle time never counts as a low frame rate.
    watch.window_start.reset();
    return;
  }
  // The program's work from begin_frame to here, without the wait between frames; that wait shows
  // only in the frame rate.
  const double frame_ms = (now - *frame_start) * 1000;
  // This frame only opens the window and is not counted in it.
  if (!watch.window_start) return start_window(app, now);

  watch.sum_ms += frame_ms;
  ++watch.frames;
  watch.longest_ms = std::max(watch.longest_ms, static_cast<float>(frame_ms));
  if (frame_ms >= slow_frame_ms) ++watch.slow_frames;
  watch.highest_load = std::max(watch.highest_load, app.synth.live.load.load());
  if (now - *watch.window_start < window_seconds) return;

  const Window window = close_window(app, now);
  if (window.screen_fine && window.sound_fine) return;
  // Set even when the host takes no reports, so the watching ends with the first bad window either
  // way.
  watch.reported = true;
  if (app.host.write_report) app.host.write_report("slow", slow_report(app, window));
}

}  // namespace zov::player
