#include "zov_gui/runner.h"

#include <atomic>
#include <chrono>
#include <thread>

#include "core/core.h"
#include "harness/screen_texts.h"
#include "runner/cursors.h"
#include "runner/native_window.h"
#include "runner/sdl_input.h"
#include "zov_base/file.h"
#include "zov_base/numeric.h"
#include "zov_base/text.h"
#include "zov_base/unicode.h"
#include "zov_gui/style.h"
#include "zov_media/picture.h"
#include "zov_platform/ending.h"

namespace zov::gui {
namespace {

constexpr double save_interval = 30;  // seconds
constexpr double never = std::numeric_limits<double>::infinity();
constexpr const char* placement_key = "main-window";
constexpr const char* window_places_key = "window-places";

double now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::string to_text(const Placement& place) {
  return fmt::format("{} {} {} {} {:d}", place.corner.x, place.corner.y, place.size.x, place.size.y,
                     place.maximized);
}

std::optional<Placement> parse_placement(std::string_view text) {
  std::vector<float> numbers;
  for (const auto field : split(text, ' ')) numbers.push_back(parse_number<float>(field).value_or(0));
  if (numbers.size() != 5 || !(numbers[2] > 0 && numbers[3] > 0)) return std::nullopt;
  return Placement{{numbers[0], numbers[1]}, {numbers[2], numbers[3]}, numbers[4] != 0};
}

Result<> start_sdl() {
  constexpr std::pair<const char*, const char*> hints[] = {
      {SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2"},
      {SDL_HINT_RENDER_BATCHING, "1"},
      {SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1"},
      {SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS,
       "0"},  // the lyrics stay up while the host works in the other window
      {SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1"},
      {SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0"},
      {SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0"},
      {SDL_HINT_IME_SHOW_UI, "1"},
      {SDL_HINT_NO_SIGNAL_HANDLERS, "1"},  // the system's requests to end are heard below
  };
  for (const auto& [name, value] : hints) SDL_SetHint(name, value);
  SDL_SetMainReady();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return fail(sdl_error_text(SDL_GetError()));
  // Without a screen SDL falls back on drivers under which the program would run unseen for ever.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (driver == "offscreen" || driver == "dummy") return fail("no screen is available");
  SDL_StartTextInput();
  return {};
}

// On any thread.
void wake_event_loop() {
  SDL_Event nudge{.type = SDL_USEREVENT};
  SDL_PushEvent(&nudge);
}

// Set on any thread. What the system asks is no request that a program may turn down.
std::atomic<bool> end_asked = false;
// While the loop runs: the main window's display connection, to be cut should it hang; -1 otherwise.
std::atomic<int> live_connection = -1;

constexpr auto hung_display_patience = std::chrono::seconds(3);

// A display that no longer answers holds the loop inside a call on it, until that call fails.
void ask_to_end() {
  end_asked = true;
  wake_event_loop();
  const auto deadline = std::chrono::steady_clock::now() + hung_display_patience;
  while (live_connection >= 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  if (const int connection = live_connection; connection >= 0) platform::cut_display(connection);
}

Clipboard system_clipboard() {
  return {.read = [] { return std::string(Sdl<char>(SDL_GetClipboardText()).get()); },
          .write = [](std::string_view text) { SDL_SetClipboardText(std::string(text).c_str()); }};
}

class Runner {
 public:
  Runner(const RunOptions& options, NativeWindow window)
      : options_(options), store_(options.store_path), main_(std::move(window)) {
    main_.set_zoom(1);
    main_.center(options.size);
    ctx_.core().records_tooltips = !options.screen_list.empty();
    if (const auto place = parse_placement(store_.get(placement_key).value_or(""))) main_.restore(*place);
    main_.obey(command::MinSize{options.min_size});
    main_.obey(options.icon);
    ctx_.restore_window_places(store_.get(window_places_key).value_or(""));
    ctx_.set_clipboard(system_clipboard());
    ctx_.repainter().on_request(wake_event_loop);
  }
  ~Runner() { ctx_.repainter().on_request({}); }

  // Fails when the main window's renderer can draw no more.
  Result<> run(FunctionRef<std::unique_ptr<Program>(const Startup&)> create) {
    const auto program = create({ctx_, store_, main_.renderer().adapter_name(), main_.system_handle()});
    program_ = program.get();
    double save_due = now() + save_interval;
    Result<> drawing;
    while (!closed_) {
      wait_for_events(std::min(next_frame_at(), save_due));
      closed_ = end_asked;
      if (!closed_ && now() >= next_frame_at()) run_frame(*program);
      drawing = main_.renderer().state();
      closed_ = closed_ || !drawing;
      if (closed_ || now() >= save_due) {
        save(*program);
        save_due = now() + save_interval;
      }
    }
    program_ = nullptr;
    return drawing;
  }

  // The display has gone in the middle of whatever the loop was doing, which will never come back.
  void save_before_the_end() {
    if (program_) save(*program_);
  }

 private:
  void want_frame(std::optional<double> delay) {
    if (delay) frame_due_ = std::min(frame_due_, now() + *delay);
  }

  // Where nothing waits for the monitor, frames still come no faster than it shows them.
  double next_frame_at() const { return std::max(frame_due_, last_frame_at_ + 0.9 / main_.refresh_rate()); }

  void wait_for_events(double deadline) {
    SDL_Event event;
    const int timeout = saturate<int>(std::ceil(std::max(deadline - now(), 0.0) * 1000));
    for (bool got = SDL_WaitEventTimeout(&event, timeout); got; got = SDL_PollEvent(&event)) handle(event);
    // With the queue empty, the system's own count of what is held is where the events left it.
    held_ = held_modifiers();
    want_frame(ctx_.repainter().take());
  }

  void handle(const SDL_Event& event) {
    if (event.type == SDL_USEREVENT) return;
    if (event.type == SDL_QUIT) end_asked = true;
    const auto deliver = [&](NativeWindow& window) {
      if (event.type == SDL_RENDER_DEVICE_RESET) window.renderer().forget_textures();
      if (event.type == SDL_RENDER_DEVICE_RESET || event.type == SDL_RENDER_TARGETS_RESET)
        window.forget_picture();
      if (window.id() == window_id_of(event)) window.add_event(event, held_);
    };
    // The keys of every window, since they go to whichever has the keyboard.
    held_ = held_after(event, held_);
    deliver(main_);
    for (auto& [name, window] : others_) deliver(window);
    if (event.type == SDL_DROPFILE || event.type == SDL_DROPTEXT) SDL_free(event.drop.file);
    want_frame(0);
  }

  FrameInput take_input() {
    if (!first_frame_at_) first_frame_at_ = last_frame_at_;
    FrameInput input{.time = last_frame_at_ - *first_frame_at_};
    main_.set_zoom(ctx_.zoom());
    input.main = main_.take_input();
    for (auto& [name, window] : others_) {
      window.set_zoom(ctx_.zoom());
      input.windows.emplace(name, window.take_input());
    }
    input.failed_windows = std::exchange(failures_, {});
    return input;
  }

  void run_frame(Program& program) {
    last_frame_at_ = now();
    frame_due_ = never;
    auto input = take_input();
    const bool close_requested = input.main.window.close_requested;
    ctx_.begin_frame(std::move(input));
    program.logic(ctx_);
    ctx_.draw([&](Ui& root) { program.ui(root); });
    const auto output = ctx_.end_frame();
    write_screen_list();

    const auto cancels = [](const WindowCommand& command) {
      return std::holds_alternative<command::CancelClose>(command);
    };
    closed_ = close_requested && std::ranges::none_of(output.main.commands, cancels);
    if (closed_) return;
    if (output.repaint_after) frame_due_ = last_frame_at_ + *output.repaint_after;
    keep_windows(output.windows);
    for (const ExtraWindow& wanted : output.windows) {
      if (const auto open = others_.find(wanted.window); open != others_.end())
        show(open->second, wanted.output);
    }
    show(main_, output.main);  // last, because it alone waits for the monitor
  }

  void write_screen_list() {
    if (options_.screen_list.empty()) return;
    std::string list = screen_list(ctx_.core().main, ctx_.pixels_per_point());
    if (list == last_screen_list_) return;
    (void)replace_file(options_.screen_list, bytes_of(list));
    last_screen_list_ = std::move(list);
  }

  void show(NativeWindow& window, const WindowOutput& output) {
    for (const auto& command : output.commands) window.obey(command);
    window.draw(output, ctx_.fonts(), options_.clear_color.value_or(ctx_.style().panel_fill));
    if (window.has_pointer()) cursors_.show(output.cursor, ctx_.fonts(), window.display_scale());
    if (window.has_news()) want_frame(0);
    want_frame(window.next_look());
  }

  // Opens the windows that are new in this frame's output, and closes those that it no longer describes.
  void keep_windows(const std::vector<ExtraWindow>& wanted) {
    std::erase_if(others_, [&](const auto& open) {
      return std::ranges::find(wanted, open.first, &ExtraWindow::window) == wanted.end();
    });
    for (const ExtraWindow& window : wanted) {
      if (others_.contains(window.window)) continue;
      auto opened = open_window(window.options);
      if (!opened) {
        failures_[window.window] = opened.error().message;  // the program hears of it in the next frame
      } else {
        others_.emplace(window.window, std::move(*opened));
      }
      want_frame(0);
    }
  }

  Result<NativeWindow> open_window(const OsWindowOptions& wanted) {
    auto window = ZOV_TRY(NativeWindow::open(wanted.title, options_.backend, false));
    window.set_zoom(ctx_.zoom());
    window.center(wanted.size);
    if (wanted.position) window.move_if_reachable(*wanted.position);
    window.set_zoom(ctx_.zoom());  // again, for it may lie on a monitor of another scale now
    window.obey(command::Size{wanted.size});
    window.obey(command::MinSize{wanted.min_size});
    window.obey(options_.icon);
    if (wanted.fullscreen_monitor) window.obey(command::Fullscreen{.monitor = wanted.fullscreen_monitor});
    return window;
  }

  void save(Program& program) {
    program.save(store_);
    store_.set(placement_key, to_text(main_.placement()));
    store_.set(window_places_key, ctx_.window_places());
    store_.save();  // a window's place is not worth an error message; the next save tries again
  }

  const RunOptions& options_;
  Store store_;
  std::string last_screen_list_;
  Context ctx_;
  NativeWindow main_;
  std::map<OsWindow, NativeWindow> others_;
  std::map<OsWindow, std::string> failures_;  // since the last frame
  Cursors cursors_;
  Program* program_ = nullptr;
  std::optional<double> first_frame_at_;
  double last_frame_at_ = 0;
  double frame_due_ = 0;
  bool closed_ = false;
  Modifiers held_ = held_modifiers();  // after the events handled so far
};

// Only the UI thread, which runs the loop, finds a display gone.
Runner* live_runner = nullptr;

}  // namespace

command::Icon icon_from_png(ByteSpan png) {
  auto picture = media::decode_picture(png);
  if (!picture) return {};
  return {.width = picture->width, .height = picture->height, .rgba = std::move(picture->rgba)};
}

Result<> run(const RunOptions& options, FunctionRef<std::unique_ptr<Program>(const Startup&)> create) {
  const struct SdlSession {
    ~SdlSession() { SDL_Quit(); }
  } session;
  ZOV_TRY(start_sdl());
  auto window = ZOV_TRY(NativeWindow::open(options.title, options.backend, true));
  end_asked = false;  // by an earlier window of this process
  const struct Watch {
    explicit Watch(const NativeWindow& window) {
      live_connection = platform::on_display_lost(window.x_display(), [] {
                          if (live_runner) live_runner->save_before_the_end();
                        }).value_or(-1);
      platform::on_end_request(ask_to_end);
    }
    ~Watch() { live_connection = -1; }
  } watch(window);
  Runner runner(options, std::move(window));
  live_runner = &runner;
  auto ran = runner.run(create);
  live_runner = nullptr;
  return ran;
}

std::string sdl_error_text(std::string_view error) {
  constexpr std::string_view unnamed = "__FUNCTION__, ";
  if (error.starts_with(unnamed)) error.remove_prefix(unnamed.size());
  error = trim(error);
  if (error.empty()) return "no reason given";
  if (error.ends_with(':')) return fmt::format("{} no reason given", error);
  return std::string(error);
}

}  // namespace zov::gui
