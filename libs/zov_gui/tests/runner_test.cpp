// These open real windows, and so need a screen.
#include "zov_gui/runner.h"

#include <gmock/gmock.h>
#include <ranges>

#include <array>
#include <cstdlib>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include "runner/sdl_input.h"
#include "zov_base/file.h"
#include "zov_base/thread.h"
#include "zov_gui/containers.h"
#include "zov_gui/draw_list.h"
#include "zov_gui/os_window.h"
#include "zov_gui/ui.h"
#include "zov_gui/widgets.h"
#include "zov_platform/system_info.h"
#include "zov_test/results.h"
#include "zov_test/temp_folder.h"

namespace zov::gui {
namespace {

struct Script : Program {
  explicit Script(std::function<void(Ui&)> each_frame) : frame(std::move(each_frame)) {}
  void ui(Ui& root) override { frame(root); }
  void save(Store& store) override { store.set("tab", "กลอง"); }

  std::function<void(Ui&)> frame;
};

struct Runner : testing::Test {
  void SetUp() override {
    if (platform::this_system() != platform::System::windows && !std::getenv("DISPLAY"))
      GTEST_SKIP() << "no screen";
  }
  void play(std::function<void(Ui&)> frame) {
    test::must(run(options, [&](const Startup& startup) {
      native_window = startup.native_window;
      return std::make_unique<Script>(frame);
    }));
  }

#ifdef __SANITIZE_ADDRESS__
  __lsan::ScopedDisabler drivers_leak;  // D-Bus and Mesa keep a few blocks when SDL unloads them
#endif
  RunOptions options{.title = "test", .size = {320, 200}};
  std::uintptr_t native_window = 0;
};

void paint_scene(const Painter& painter, const Texture& picture, std::string_view text) {
  painter.fill(Rect::everything(), Color::rgb(20, 40, 80));
  painter.box({{10, 10}, {200, 90}}, 12, Color::rgba(255, 120, 0, 128), {2, white});
  painter.image(picture, {{150, 50}, {300, 150}});
  painter.clipped({{0, 0}, {120, 200}}).text({20, 100}, Anchor::left_top, text, 28, white);
}

int largest_difference(const Screenshot& shot, const Image& image) {
  const auto expected = image.to_rgba();
  if (expected.size() != shot.rgba.size()) return 255;
  int largest = 0;
  for (std::size_t i = 0; i < expected.size(); ++i)
    largest = std::max(largest, std::abs(expected[i] - shot.rgba[i]));
  return largest;
}

TEST_F(Runner, BothWindowsShowWhatTheRasteriserDrawsAfterTexturesChanged) {
  Texture picture(Image::filled(4, 4, white));
  std::map<OsWindow, int> differences;
  play([&](Ui& root) {
    auto& ctx = root.ctx();
    const bool changed = ctx.frame_number() > 4;
    if (ctx.frame_number() == 5) picture.set(Image::filled(4, 4, Color::rgba(0, 255, 0, 100)));
    const auto scene = [&](Ui& ui) {
      const auto text = changed ? "น้ำที่ฝั่งนี้" : "abc";
      paint_scene(ui.painter(), picture, text);
      if (ctx.frame_number() == 8) ctx.send(command::TakeScreenshot{});
      if (!ui.input().screenshot) return;
      DrawList list;
      paint_scene(Painter(list, ctx.fonts()), picture, text);
      const auto frame = tessellate(std::array<const DrawList*, 1>{&list}, ctx.fonts(), ctx.screen().size(),
                                    ctx.pixels_per_point());
      differences[ctx.current_window()] = largest_difference(*ui.input().screenshot, rasterise(frame));
    };
    scene(root);
    os_window(ctx, "second", {.kind = "second", .title = "second", .size = {400, 240}}, scene);
    if (ctx.frame_number() > 10) ctx.send(command::Close{});
    ctx.request_repaint();
  });
  ASSERT_EQ(differences.size(), 2u);
  for (const auto& [window, difference] : differences) EXPECT_LE(difference, 4);
}

TEST_F(Runner, ShowsItsClearColourWhereNothingIsDrawn) {
  options.clear_color = Color{8, 8, 8, 180};
  std::optional<Screenshot> shot;
  play([&](Ui& root) {
    auto& ctx = root.ctx();
    if (ctx.frame_number() == 2) ctx.send(command::TakeScreenshot{});
    if (root.input().screenshot) shot = *root.input().screenshot;
    if (shot || ctx.frame_number() > 30) ctx.send(command::Close{});
    ctx.request_repaint();
  });
  ASSERT_TRUE(shot);
  ASSERT_GE(shot->rgba.size(), 4u);
  EXPECT_EQ((std::array{shot->rgba[0], shot->rgba[1], shot->rgba[2], shot->rgba[3]}),
            (std::array<std::uint8_t, 4>{8, 8, 8, 255}));
}

// Without it, a file dialog can open behind the window.
TEST_F(Runner, HandsOnTheSystemsHandleOfItsWindowForDialogs) {
  play([](Ui& root) { root.ctx().send(command::Close{}); });
  EXPECT_NE(native_window, 0u);
}

TEST_F(Runner, AWorkerWakesItAndACloseCanBeCancelled) {
  std::jthread worker;
  const auto alive = make_channel<int>(1);  // closes before the worker is joined
  int close_requests = 0;
  play([&](Ui& root) {
    auto& ctx = root.ctx();
    if (!worker.joinable()) {
      EXPECT_EQ(ctx.time(), 0);
      worker = test::must(start_thread("waker", [running = alive.receiver, repainter = ctx.repainter()] {
        while (running.recv_for(std::chrono::milliseconds(20)).error() == RecvError::empty) repainter();
      }));
    }
    if (root.input().window.close_requested && ++close_requests == 1) ctx.send(command::CancelClose{});
    if (ctx.frame_number() > 20) ctx.send(command::Close{});
  });
  EXPECT_EQ(close_requests, 2);
}

// As the system's request to end arrives: a logout, a shutdown or `kill`.
// What a check outside the program reads: texts, tooltips and marks, and whether a window lies over them.
TEST_F(Runner, ListsWhatTheWindowShowsWhereAndWhatIsCovered) {
  const test::TempFolder folder;
  options.screen_list = folder / "screen.txt";
  options.size = {400, 300};
  play([&](Ui& root) {
    button(root, "Play", {.tooltip = "Play the song"});
    root.mark("picture", {{200, 200}, {240, 240}});
    window(root.ctx(), "over", {.default_pos = Vec2{0, 0}, .default_size = {120, 80}},
           [](Ui& ui) { label(ui, "Above"); });
    if (root.ctx().frame_number() > 4) root.ctx().send(command::Close{});
    root.ctx().request_repaint();
  });
  const std::string list = test::must(read_text_file(options.screen_list));
  // Read line by line: the regular expressions of the test library differ between systems.
  bool play_covered = false;
  for (const auto line : std::views::split(list, '\n')) {
    const std::string_view text(line.begin(), line.end());
    if (!text.starts_with("text\t") || !text.ends_with("\t1\tPlay")) continue;
    const std::string_view place = text.substr(5, text.size() - 5 - 7);
    play_covered = std::ranges::count(place, '\t') == 3 &&
                   std::ranges::all_of(place, [](char c) { return c == '\t' || (c >= '0' && c <= '9'); });
  }
  EXPECT_TRUE(play_covered) << list;
  EXPECT_THAT(list, testing::HasSubstr("\t1\tPlay the song\n"));
  EXPECT_THAT(list, testing::HasSubstr("mark\t200\t200\t240\t240\t0\tpicture\n"));
  EXPECT_THAT(list, testing::HasSubstr("\t0\tAbove\n"));
}

TEST_F(Runner, TheSystemsRequestToEndCannotBeTurnedDownAndIsSavedFor) {
  const test::TempFolder folder;
  options.store_path = folder / "windows.json";
  int frames = 0;
  constexpr int patience = 30;  // frames; then the program closes by itself, and the check fails
  play([&](Ui& root) {
    ++frames;
    if (root.input().window.close_requested && frames < patience) root.ctx().send(command::CancelClose{});
    if (frames == 3) {
      SDL_Event quit{.type = SDL_QUIT};
      SDL_PushEvent(&quit);
    }
    if (frames == patience) root.ctx().send(command::Close{});
    root.ctx().request_repaint();
  });
  EXPECT_EQ(frames, 3);
  EXPECT_EQ(Store(options.store_path).get("tab"), "กลอง");
}

TEST_F(Runner, TheWindowsSizeAndTheProgramsValuesLastToTheNextRun) {
  const test::TempFolder folder;
  options.store_path = folder / "new/windows.json";
  const Vec2 resized{400, 300};
  // Each frame's size, and what was kept: under Wine this has failed now and then, for reasons not yet seen.
  std::string seen = "sizes seen:";
  const auto note_size = [&](const Ui& root) {
    seen += fmt::format(" {}x{}", root.input().window.size.x, root.input().window.size.y);
  };
  play([&](Ui& root) {
    note_size(root);
    root.ctx().send(root.input().window.size == resized ? WindowCommand(command::Close{})
                                                        : command::Size{resized});
    root.ctx().request_repaint();
  });
  seen += "; kept: " + read_text_file(options.store_path).value_or("nothing") + "; then:";
  play([&](Ui& root) {
    note_size(root);
    EXPECT_EQ(root.input().window.size, resized) << seen;
    root.ctx().send(command::Close{});
  });
  EXPECT_EQ(Store(options.store_path).get("tab"), "กลอง");

  test::must(write_file(options.store_path, bytes_of("{\"tab\": \"cut sho")));
  EXPECT_EQ(Store(options.store_path).get("tab"), std::nullopt);
}

SDL_Window* window_titled(std::string_view title) {
  for (Uint32 id = 1; id < 64; ++id) {
    SDL_Window* window = SDL_GetWindowFromID(id);
    if (window && SDL_GetWindowTitle(window) == title) return window;
  }
  return nullptr;
}

SDL_Rect framed_rect(SDL_Window* window) {
  int top = 0, left = 0, bottom = 0, right = 0;
  SDL_Rect outer{};
  SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right);
  SDL_GetWindowPosition(window, &outer.x, &outer.y);
  SDL_GetWindowSize(window, &outer.w, &outer.h);
  return {outer.x - left, outer.y - top, outer.w + left + right, outer.h + top + bottom};
}

bool is_inside(const SDL_Rect& inner, const SDL_Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// A window whose least size is the whole desktop still shows its title bar and its bottom edge, and so does
// one that the program makes larger than the desktop.
TEST_F(Runner, TheWholeFramedWindowStaysOnTheDesktop) {
  options.size = options.min_size = {20000, 20000};
  std::vector<bool> inside;
  play([&](Ui& root) {
    auto& ctx = root.ctx();
    if (ctx.frame_number() == 40 || ctx.frame_number() == 80) {
      SDL_Window* window = window_titled("test");
      ASSERT_NE(window, nullptr);
      SDL_Rect room{};
      SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &room);
      inside.push_back(is_inside(framed_rect(window), room));
      ctx.send(ctx.frame_number() == 40 ? WindowCommand(command::Size{{20000, 20000}}) : command::Close{});
    }
    ctx.request_repaint();
  });
  EXPECT_EQ(inside, (std::vector<bool>{true, true}));
}

// A maximized window that goes full screen and comes back is maximized again, as the user left it, and so is
// one that the program shrinks to a borderless strip and brings back in one frame, as mini mode does. The
// state is read from the system, not from what the program is told, and each must last: under Wine the window
// manager's late answer to an earlier change can undo a maximize a moment after it was seen. Each step waits
// by the clock, not by frames: an idle window draws its frames in no time, and under Wine on a loaded machine
// one step can take seconds.
TEST_F(Runner, AMaximizedWindowIsMaximizedAgainAfterFullScreenAndAfterAShrink) {
  struct Step {
    const char* name;
    std::vector<WindowCommand> commands;
    bool fullscreen = false;
    std::optional<bool> maximized;  // none where it does not matter
  };
  const Step steps[] = {
      {"maximized", {command::Maximize{true}}, false, true},
      {"full screen", {command::Fullscreen{true}}, true, std::nullopt},
      {"maximized after full screen", {command::Fullscreen{false}}, false, true},
      {"shrunk",
       {command::Maximize{false}, command::Decorations{false}, command::MinSize{{120, 40}},
        command::Size{{120, 40}}, command::Position{{60, 0}}},
       false,
       false},
      {"maximized after the shrink",
       {command::Decorations{true}, command::MinSize{{100, 80}}, command::Size{{320, 200}},
        command::Position{{40, 40}}, command::Maximize{true}},
       false,
       true},
  };
  constexpr double patience = 30;  // seconds for each step
  constexpr double lasting = 2;    // seconds that each state must hold
  std::size_t step = 0;
  double step_began = 0;
  std::optional<double> held_since;
  int frames = 0;  // in this step; it asks a few frames after the step before was done
  bool ever_maximized = false;
  std::string last_seen;
  play([&](Ui& root) {
    auto& ctx = root.ctx();
    ctx.request_repaint();
    if (step == std::size(steps) || ctx.time() - step_began > patience) return ctx.send(command::Close{});
    const Uint32 flags = SDL_GetWindowFlags(window_titled("test"));
    const bool fullscreen = flags & SDL_WINDOW_FULLSCREEN, maximized = flags & SDL_WINDOW_MAXIMIZED;
    ever_maximized = ever_maximized || maximized;
    last_seen = fmt::format("full screen {}, maximized {}", fullscreen, maximized);
    const Step& wanted = steps[step];
    if (++frames == 5) {
      for (const auto& command : wanted.commands) ctx.send(command);
    }
    if (frames <= 5 || fullscreen != wanted.fullscreen || wanted.maximized.value_or(maximized) != maximized) {
      held_since.reset();
      return;
    }
    if (!held_since) held_since = ctx.time();
    if (ctx.time() - *held_since >= lasting) {
      std::tie(step, step_began, frames) = std::tuple{step + 1, ctx.time(), 0};
      held_since.reset();
    }
  });
  if (!ever_maximized) GTEST_SKIP() << "this screen's window manager does not maximize";
  EXPECT_EQ(step, std::size(steps)) << "not " << steps[std::min(step, std::size(steps) - 1)].name << " for "
                                    << lasting << " s within " << patience << " s; last seen " << last_seen;
}

SDL_Event key_down(SDL_Scancode place, SDL_Keycode letter, Uint16 held, bool repeat = false) {
  SDL_Event event{.key = {.type = SDL_KEYDOWN, .repeat = repeat}};
  event.key.keysym = {.scancode = place, .sym = letter, .mod = held};
  return event;
}

SDL_Event typed(std::string_view text) {
  SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
  text.copy(event.text.text, sizeof event.text.text - 1);
  return event;
}

std::string key_text(Key key, Modifiers held, bool repeat = false) {
  return fmt::format("key {} ctrl {} alt {} repeat {}", static_cast<int>(key), held.ctrl, held.alt, repeat);
}

std::string text_of(const Event& event) {
  if (const auto* key = std::get_if<KeyEvent>(&event)) return key_text(key->key, key->modifiers, key->repeat);
  const auto* text = std::get_if<TextEvent>(&event);
  return text ? "text " + text->text : "other";
}

// Under a Thai layout the K key types "า", and Ctrl+K must still be Ctrl+K and type nothing.
TEST(SystemInput, KeysGoByTheirPlaceAndAShortcutTypesNothing) {
  WindowInput input;
  const SDL_Event events[] = {
      key_down(SDL_SCANCODE_K, 0x0E32, KMOD_LCTRL),
      typed("า"),
      key_down(SDL_SCANCODE_2, '@', KMOD_LCTRL | KMOD_RALT),
      typed("@"),
      key_down(SDL_SCANCODE_SEMICOLON, 0x0E27, KMOD_NONE, true),
      typed("ว"),
      key_down(SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, KMOD_NONE),
  };
  for (const auto& event : events) add_event(input, event, 1, {});
  std::vector<std::string> seen;
  for (const auto& event : input.events) seen.push_back(text_of(event));
  EXPECT_THAT(seen,
              testing::ElementsAre(key_text(Key::k, ctrl), key_text(Key::num2, ctrl | alt), "text @",
                                   key_text(Key::semicolon, {}, true), "text ว", key_text(Key::enter, {})));
}

SDL_Event key_up(SDL_Scancode place, SDL_Keycode letter, Uint16 held) {
  SDL_Event event = key_down(place, letter, held);
  event.key.type = SDL_KEYUP;
  return event;
}

SDL_Event button(bool pressed) {
  return {.button = {.type = Uint32(pressed ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP),
                     .button = SDL_BUTTON_LEFT}};
}

// Shift and Ctrl give no key of their own, but every key's event tells what is held after it.
TEST(SystemInput, AButtonOrTheWheelCarriesTheModifiersHeldWhenItCame) {
  const SDL_Event events[] = {
      key_down(SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT),
      button(true),
      button(false),
      {.wheel = {.type = SDL_MOUSEWHEEL, .y = 1, .preciseY = 1}},
      key_down(SDL_SCANCODE_LCTRL, SDLK_LCTRL, KMOD_LSHIFT | KMOD_LCTRL),
      key_up(SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LCTRL),
      button(true),
      key_up(SDL_SCANCODE_LCTRL, SDLK_LCTRL, KMOD_NONE),
      button(false),
  };
  WindowInput input;
  Modifiers held;
  for (const auto& event : events) {
    add_event(input, event, 1, held);
    held = held_after(event, held);
  }
  std::vector<Modifiers> carried;
  for (const auto& event : input.events) {
    if (const auto* pressed = std::get_if<PointerButtonEvent>(&event)) carried.push_back(pressed->modifiers);
    if (const auto* turned = std::get_if<WheelEvent>(&event)) carried.push_back(turned->modifiers);
  }
  EXPECT_THAT(carried, testing::ElementsAre(shift, shift, shift, ctrl, Modifiers{}));
  EXPECT_EQ(held, Modifiers{});
}

}  // namespace
}  // namespace zov::gui

namespace zov::gui {
namespace {

TEST(SdlError, NamesTheFailingCallAndNeverEndsInNothing) {
  const std::pair<const char*, const char*> cases[] = {
      {"__FUNCTION__, D3D12CreateDevice: ", "D3D12CreateDevice: no reason given"},
      {"D3D12_CreateDeviceResources, CreateDXGIFactory: The parameter is incorrect.",
       "D3D12_CreateDeviceResources, CreateDXGIFactory: The parameter is incorrect."},
      {"", "no reason given"},
      {"Couldn't find matching render driver", "Couldn't find matching render driver"},
  };
  for (const auto& [sdl, told] : cases) EXPECT_EQ(sdl_error_text(sdl), told) << sdl;
}

}  // namespace
}  // namespace zov::gui
