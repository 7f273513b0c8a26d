// `idle`: the karaoke player in its own window, as `zov_karaoke` runs it, left alone once it has started:
// the processor time of its UI thread and of the whole process, and the frames it draws, over a stretch in
// which nothing happens. It needs a display and a sound server (scripts/headless gives both). The tour is
// taken as done; everything else is as a first start leaves it, the phone remote's server on. With
// --phone, a phone polls that server's state every 800 ms meanwhile, as the page does. With sound, mic or
// split, that window is left open the while, the microphone window with its input open; with mixer, the
// mixer is docked under the stage; with practice, the drum machine's and the drum pads' windows are open;
// with led, the LED sign scrolls across the stage. With --lite it is the lite player, as `zov_karaoke_lite`
// runs it. The resident memory is read once the stretch is over.
#include <pthread.h>

#include <charconv>
#include <ctime>
#include <mutex>
#include <thread>

#include "app/app.h"
#include "app/system_host.h"
#include "app/toasts.h"
#include "bench.h"
#include "command/command.h"
#include "config/settings.h"
#include "full/full_edition.h"
#include "library/library.h"
#include "lite/lite_edition.h"
#include "mix/mixer_window.h"
#include "remote/remote_server.h"
#include "rhythm/practice_windows.h"
#include "search/overlay.h"
#include "sound/audio_io.h"
#include "sound/sound_windows.h"
#include "synth/rack.h"
#include "ui/window/run_player.h"
#include "zov_base/file.h"
#include "zov_base/folder.h"
#include "zov_base/path.h"
#include "zov_base/time.h"
#include "zov_gui/ui.h"
#include "zov_platform/socket.h"

namespace zov::bench {
namespace {

using namespace std::chrono_literals;

constexpr double default_seconds = 20;
constexpr auto calm = 2s;  // after the bank, the catalogue and the toasts are done
constexpr double longest_start = 120;
constexpr std::string_view settings_text = R"({"tour_done": true})";

// What the UI thread tells the watcher, and the watcher's request to close.
struct Watch {
  std::atomic<std::uint64_t> frames = 0;
  std::atomic<bool> settled = false;
  std::atomic<bool> close = false;
  std::atomic<bool> ended = false;

  // Set in the first frame, before `ready`; the repainter is used under the lock.
  std::atomic<bool> ready = false;
  std::mutex mutex;
  std::optional<gui::Repainter> repainter;
  clockid_t ui_clock{};
  std::uint16_t remote_port = 0;  // of the phone remote, with its token; 0 while it is off
  std::string remote_token;
  std::string window;  // left open: "sound", "mic", "split", "mixer", "practice", "settings", or none
};

void open_window(player::App& app, std::string_view window) {
  if (window == "sound") player::run_command(app, player::Command::sound_panel);
  if (window == "split") app.sound_windows.split = true;
  if (window == "settings")
    player::open_overlay(app, player::OverlayPage::settings);  // on its general section
  if (window == "led") app.settings.stage.led = {.on = true, .text = "ยินดีต้อนรับสู่งานคืนนี้"};
  if (window == "practice") {
    app.settings.ui.advanced = true;
    app.practice.rhythm = true;
    app.practice.pads = true;
  }
  if (window == "mixer") {
    app.settings.mixer.docked = true;
    player::open_mixer(app);
  }
  if (window != "mic") return;
  app.sound_windows.mic = true;
  if (!player::open_mic(app)) return;
}

// A player, counting the frames that it lays out.
template <class Player>
class WatchedEdition : public Player {
 public:
  WatchedEdition(const player::Host& host, Watch& watch) : Player(host), watch_(watch) {}

  // A new process would be zov_bench itself, without this watcher.
  bool retry_after_window_failure(std::string_view) override { return false; }

  void layout(player::App& app, gui::Ui& root) override {
    Player::layout(app, root);
    watch_.frames.fetch_add(1);
    if (!watch_.ready && pthread_getcpuclockid(pthread_self(), &watch_.ui_clock) == 0) {
      const std::scoped_lock lock(watch_.mutex);
      watch_.repainter = root.ctx().repainter();
      if (app.remote.running) {
        watch_.remote_port = app.remote.port;
        const std::scoped_lock hold(app.remote.shared->lock);
        watch_.remote_token = app.remote.shared->token;
      }
      open_window(app, watch_.window);
      watch_.ready = true;
    }
    watch_.settled =
        !player::is_rack_loading(app.synth) && !app.library.is_busy() && app.toasts.shown.empty();
    if (watch_.close) root.ctx().send(gui::command::Close{});
  }

 private:
  Watch& watch_;
};

double thread_seconds(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

struct Stretch {
  double seconds = 0;
  std::uint64_t frames = 0;
  double process_cpu_s = 0;
  double ui_cpu_s = 0;
  double settle_s = 0;
  std::size_t resident_bytes = 0;
};

// A phone's page: a new connection for each poll of the state.
void poll_as_a_phone(std::uint16_t port, const std::string& token, std::stop_token stop) {
  const std::string request = fmt::format("GET /api/state HTTP/1.1\r\nCookie: zov={}\r\n\r\n", token);
  std::array<std::uint8_t, 16384> buffer;
  while (!stop.stop_requested()) {
    if (auto stream = platform::TcpStream::connect({"127.0.0.1", port}, 2s);
        stream && stream->send_all(request)) {
      for (auto got = stream->receive(buffer, 2s); got && *got > 0; got = stream->receive(buffer, 2s)) {
      }
    }
    std::this_thread::sleep_for(800ms);
  }
}

// On a thread of its own while the player runs: waits for it to settle, measures, and asks it to close.
Result<Stretch> watch_idle(Watch& watch, double seconds, bool phone) {
  const double start = steady_seconds();
  while (!watch.settled || !watch.ready) {
    if (watch.ended) return fail("the player ended before it settled");
    if (steady_seconds() - start > longest_start)
      return fail("the player did not settle within {} s", longest_start);
    std::this_thread::sleep_for(50ms);
  }
  const double settle_s = steady_seconds() - start;
  std::jthread poller;
  if (phone) {
    if (watch.remote_port == 0) return fail("the phone remote's server is off");
    poller = std::jthread([port = watch.remote_port, token = watch.remote_token](std::stop_token stop) {
      poll_as_a_phone(port, token, stop);
    });
  }
  std::this_thread::sleep_for(calm);
  const clockid_t ui_clock = watch.ui_clock;

  const auto frames = watch.frames.load();
  const double process_cpu = cpu_seconds();
  const double ui_cpu = thread_seconds(ui_clock);
  const double begun = steady_seconds();
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  Stretch stretch{.seconds = steady_seconds() - begun,
                  .frames = watch.frames.load() - frames,
                  .process_cpu_s = cpu_seconds() - process_cpu,
                  .ui_cpu_s = thread_seconds(ui_clock) - ui_cpu,
                  .settle_s = settle_s,
                  .resident_bytes = resident_bytes()};
  return stretch;
}

template <class Player>
int run_watched(player::Host& host, Watch& watch) {
  WatchedEdition<Player> edition(host, watch);
  return player::ui::run_player({}, host, edition);
}

void ask_to_close(Watch& watch) {
  watch.close = true;
  const std::scoped_lock lock(watch.mutex);
  if (watch.repainter) watch.repainter->request();
}

Result<Figures> measure_idle(Arguments given) {
  std::vector<std::string> arguments(given.begin(), given.end());
  const bool phone = std::erase(arguments, "--phone") > 0;
  const bool lite = std::erase(arguments, "--lite") > 0;
  std::string window;
  for (const std::string_view name : {"sound", "mic", "split", "mixer", "practice", "led", "settings"}) {
    if (std::erase(arguments, std::string(name)) > 0) window = name;
  }
  if (arguments.empty()) return fail("the data folder is missing");
  double seconds = default_seconds;
  if (arguments.size() > 1) {
    const auto& text = arguments[1];
    if (std::from_chars(text.data(), text.data() + text.size(), seconds).ec != std::errc{} || seconds <= 0) {
      return fail("{}: seconds to watch the idle player", text);
    }
  }
  const std::string data = absolute_path(arguments[0]);
  ZOV_TRY(create_folders(data));
  const auto settings = path::join(data, "config.json");
  if (!exists(settings)) ZOV_TRY(write_file(settings, bytes_of(settings_text)));

  player::Host host = player::system_host();
  host.folders.data = data;
  Watch watch;
  watch.window = window;
  Result<Stretch> stretch = fail("not measured");
  std::thread watcher([&] {
    stretch = watch_idle(watch, seconds, phone);
    ask_to_close(watch);
  });
  const int exit_code = lite ? run_watched<player::lite::LiteEdition>(host, watch)
                             : run_watched<player::FullEdition>(host, watch);
  watch.ended = true;
  watcher.join();
  if (exit_code != 0) return fail("the player ended with {}", exit_code);
  const auto measured = ZOV_TRY(std::move(stretch));
  return Figures{
      {"seconds", measured.seconds},
      {"frames", static_cast<std::size_t>(measured.frames)},
      {"frames_per_minute", static_cast<double>(measured.frames) * 60 / measured.seconds},
      {"ui_thread_core_percent", measured.ui_cpu_s / measured.seconds * 100},
      {"process_core_percent", measured.process_cpu_s / measured.seconds * 100},
      {"settle_s", measured.settle_s},
      {"resident_mb", static_cast<double>(measured.resident_bytes) / (1024 * 1024)},
  };
}

const Verb verb("idle",
                "DATA_FOLDER [SECONDS] [sound|mic|split|mixer|practice|led|settings] [--phone] [--lite]",
                measure_idle);

}  // namespace
}  // namespace zov::bench
