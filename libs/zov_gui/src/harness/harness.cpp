/*
 * Runs a user interface without a real window. Input waits in FakeWindows until `step` hands it to
 * the Context as one frame, then keeps the commands and extra windows that come out. The pointer
 * and key methods post events and run frames through `step` or `settle`, and the pointer stays
 * where the last of them left it. Queries such as `texts` and `find` read what the latest frame
 * drew, and run the first frames themselves if there were none. use_window picks the window that
 * input goes to and that these queries look at.
 */
#include "zov_gui/harness.h"

#include <map>
#include <stdexcept>
#include <utility>

#include "core/core.h"
#include "harness/screen_texts.h"
#include "zov_base/file.h"
#include "zov_base/text.h"
#include "zov_media/picture.h"

namespace zov::gui {
namespace {

constexpr int most_settling_frames = 30;
constexpr int most_scroll_attempts = 4;

struct FakeWindow {
  WindowInput input;
  std::vector<WindowCommand> commands;
  Vec2 pointer;

  WindowInput take_input() {
    // The window's state and the held modifiers last into the next frame, the events do not. A
    // close request is told once, so it is cleared after the copy is taken.
    WindowInput taken = std::exchange(input, {.window = input.window, .modifiers = input.modifiers});
    input.window.close_requested = false;
    return taken;
  }

  void keep(const std::vector<WindowCommand>& sent) {
    commands.insert(commands.end(), sent.begin(), sent.end());
  }
};

}  // namespace

struct Harness::State {
  std::function<void(Ui&)> root;
  Context ctx;
  FrameOutput output;
  FakeWindow main;
  std::map<OsWindow, FakeWindow> others;  // those that are open
  std::map<OsWindow, std::string> refusals;
  std::map<OsWindow, std::string> failed;  // to be told in the next frame
  // Counts up, so that no two extra windows share a handle.
  std::uintptr_t next_handle = 0x1000;
  OsWindow in_use = OsWindow::main;
  std::optional<double> time;  // none before the first frame

  FakeWindow& window() {
    if (in_use.is_main()) return main;
    const auto found = others.find(in_use);
    if (found == others.end()) throw std::runtime_error("that window is not open");
    return found->second;
  }

  Surface& surface() {
    if (in_use.is_main()) return ctx.core().main;
    const auto found = ctx.core().windows.find(in_use);
    if (found == ctx.core().windows.end() || !others.contains(in_use))
      throw std::runtime_error("that window is not open");
    return found->second.surface;
  }

  // As the runner does after a frame: it opens what is new and closes what is no longer described.
  void keep_windows() {
    std::erase_if(others, [&](const auto& entry) { return !output.window(entry.first); });
    for (const ExtraWindow& shown : output.windows) {
      auto [entry, is_new] = others.try_emplace(shown.window);
      if (is_new) {
        // The refusal stays in the map, so the window fails again after each frame that still
        // describes it.
        if (const auto refusal = refusals.find(shown.window); refusal != refusals.end()) {
          failed[shown.window] = refusal->second;
          others.erase(entry);
          continue;
        }
        // The frame just drawn had no input for this window. It gets its first with the next step.
        entry->second.input = {.window = {.size = shown.options.size, .native_handle = next_handle++}};
      }
      entry->second.keep(shown.output.commands);
    }
  }

  void post(Event event) { window().input.events.push_back(std::move(event)); }
  // The place is remembered as well as posted, because later button events are sent from there.
  void move_to(Vec2 point) { post(PointerMoved{window().pointer = point}); }
  // With the modifiers that the next frame is told are held.
  void post_button(PointerButton button, bool pressed) {
    post(PointerButtonEvent{window().pointer, button, pressed, window().input.modifiers});
  }
};

Harness::Harness(std::function<void(Ui&)> root, Vec2 size) : state_(std::make_unique<State>()) {
  state_->root = std::move(root);
  state_->main.input.window.size = size;
  state_->ctx.core().records_tooltips = true;
}

Harness::~Harness() = default;

Context& Harness::ctx() {
  return state_->ctx;
}

void Harness::use_window(OsWindow window) {
  // Nothing is checked here, so a window may be chosen before it opens. Using it while it is not
  // open throws.
  state_->in_use = window;
}

WindowInput& Harness::next_input() {
  return state_->window().input;
}

void Harness::refuse_window(OsWindow window, std::string reason) {
  state_->refusals[window] = std::move(reason);
}

void Harness::step(double seconds) {
  State& state = *state_;
  // The first frame is at time 0, whatever `seconds` says.
  state.time = state.time ? *state.time + seconds : 0;
  FrameInput input{.time = *state.time, .main = state.main.take_input()};
  for (auto& [window, fake] : state.others) input.windows.emplace(window, fake.take_input());
  // Handed over once, so a failure is told in a single frame.
  input.failed_windows = std::exchange(state.failed, {});
  state.ctx.begin_frame(std::move(input));
  state.ctx.draw(state.root);
  state.output = state.ctx.end_frame();
  state.main.keep(state.output.main.commands);
  state.keep_windows();
}

void Harness::settle() {
  // A delay of 0 asks for another frame at once. No request, or one for later, ends the loop, so a
  // tooltip or a blinking caret is not waited for. An interface that never comes to rest is left
  // after 30 frames without an error.
  for (int frame = 0; frame < most_settling_frames; ++frame) {
    step();
    if (state_->output.repaint_after != 0) return;
  }
}

void Harness::advance(double seconds) {
  // The first step ignores its seconds, so without this the time would not pass.
  if (!state_->time) settle();
  step(seconds);
  settle();
}

void Harness::hover(const Target& target) {
  settle();
  // A text whose centre is clipped away is brought into view with the wheel. One turn may not be
  // enough, so the place is looked up again after each.
  for (int attempt = 0; !target.point && attempt < most_scroll_attempts; ++attempt) {
    const auto found = best_match(screen_texts(state_->surface()), target.text, target.nth);
    if (!found || found->clip.contains(found->rect.center())) break;
    const Vec2 wanted = found->rect.center();
    const Vec2 nearest = found->clip.shrink(1).clamp(wanted);
    const Vec2 middle = found->clip.center();
    const Vec2 by{nearest.x == wanted.x ? 0 : middle.x - wanted.x,
                  nearest.y == wanted.y ? 0 : middle.y - wanted.y};
    // The pointer must be inside the visible part for the wheel to reach it. With a clip from (0,
    // 0) to (200, 100) and the text's centre at (50, 300), the nearest place is (50, 99) and the
    // wheel asks for -250 points, which would bring the text to y = 50. The pointer goes halfway
    // between, to (50, 74.5).
    state_->move_to(lerp(nearest, wanted + by, 0.5f));
    state_->post(WheelEvent{by / points_per_notch});
    settle();
  }
  // A text that is still out of sight makes rect_of throw.
  state_->move_to(target.point ? *target.point : rect_of(target).center());
  settle();
}

void Harness::click(const Target& target, Modifiers modifiers) {
  hover(target);
  next_input().modifiers = modifiers;
  state_->post_button(PointerButton::primary, true);
  // The press gets a frame of its own, so that the interface sees the button held before it is
  // released.
  step();
  // However quickly a test clicks again, it does not mean a double click.
  state_->surface().tracker.forget_last_click();
  pointer_up();
  // Modifiers last from frame to frame, so they have to be let go here.
  next_input().modifiers = {};
}

void Harness::double_click(const Target& target) {
  hover(target);
  // An earlier click must not count as the first of these two.
  state_->surface().tracker.forget_last_click();
  // The second release is left to pointer_up, which also settles.
  for (const bool pressed : {true, false, true}) {
    state_->post_button(PointerButton::primary, pressed);
    step();
  }
  pointer_up();
}

void Harness::right_click(const Target& target) {
  pointer_down(target, PointerButton::secondary);
  pointer_up(PointerButton::secondary);
}

void Harness::drag(const Target& from, const Target& to) {
  pointer_down(from);
  const Vec2 start = state_->window().pointer;
  const Vec2 end = to.point ? *to.point : rect_of(to).center();
  // Stopping halfway gives the drag a frame of movement before it arrives.
  state_->move_to(lerp(start, end, 0.5f));
  step();
  // The end is a point by now, so nothing is scrolled while the button is held.
  hover(end);
  pointer_up();
}

void Harness::pointer_down(const Target& target, PointerButton button) {
  hover(target);
  state_->post_button(button, true);
  settle();
}

void Harness::pointer_up(PointerButton button) {
  state_->post_button(button, false);
  settle();
}

void Harness::wheel(const Target& target, float notches) {
  hover(target);
  state_->post(WheelEvent{{0, notches}, next_input().modifiers});
  settle();
}

void Harness::press(Key key, Modifiers modifiers) {
  settle();
  next_input().modifiers = modifiers;
  state_->post(KeyEvent{.key = key, .modifiers = modifiers});
  // Press and release go into separate frames, and the modifiers are let go before the release.
  step();
  next_input().modifiers = {};
  state_->post(KeyEvent{.key = key, .pressed = false});
  settle();
}

void Harness::type(std::string_view text) {
  settle();
  state_->post(TextEvent{std::string(text)});
  settle();
}

bool Harness::shows(std::string_view text) {
  // A part of a shown text is enough, and tooltips do not count.
  return std::ranges::any_of(texts(), [&](const std::string& shown) { return contains(shown, text); });
}

bool Harness::shows_whole(std::string_view text) {
  if (!state_->time) settle();
  return std::ranges::any_of(screen_texts(state_->surface()), [&](const ScreenText& found) {
    // Whole means not elided here. A text that runs out of its clip still passes, and is found by
    // cut_texts.
    return found.is_visible() && !found.is_tooltip && !found.elided && contains(found.text, text);
  });
}

std::optional<Rect> Harness::find(const Target& target) {
  // A point gives an empty rectangle around itself, whether or not anything is drawn there.
  if (target.point) return Rect{*target.point, *target.point};
  if (!state_->time) settle();
  const auto found = best_match(screen_texts(state_->surface()), target.text, target.nth);
  if (!found || !found->is_visible()) return std::nullopt;
  // Only the visible part is given, so that its centre is a place the pointer can reach: a text
  // from 80 to 160 under a clip that ends at 100 gives 80 to 100.
  return found->rect.intersect(found->clip);
}

Rect Harness::rect_of(const Target& target) {
  if (const auto rect = find(target)) return *rect;
  throw std::runtime_error('"' + target.text +
                           "\" is not on the screen, which shows: " + join(texts(), " | "));
}

std::vector<Rect> Harness::marked(std::string_view name) {
  if (!state_->time) settle();
  std::vector<Rect> places;
  for (const MarkedPlace& mark : state_->surface().marks) {
    if (mark.name == name) places.push_back(mark.rect);
  }
  return places;
}

std::vector<std::string> Harness::texts() {
  if (!state_->time) settle();
  std::vector<std::string> visible;
  for (ScreenText& found : screen_texts(state_->surface())) {
    if (found.is_visible() && !found.is_tooltip) visible.push_back(std::move(found.text));
  }
  return visible;
}

std::vector<std::string> Harness::cut_texts() {
  if (!state_->time) settle();
  // A layout's box may reach a little past its last letter, as the rounding of glyph places does.
  constexpr float slack = 1;
  std::vector<std::string> cut;
  for (ScreenText& found : screen_texts(state_->surface())) {
    if (!found.is_visible() || found.is_tooltip || found.elided) continue;
    // Only the sides are compared, so a text that is cut at the top or bottom is not listed.
    if (found.rect.left() < found.clip.left() - slack || found.rect.right() > found.clip.right() + slack)
      cut.push_back(std::move(found.text));
  }
  return cut;
}

std::vector<std::string> Harness::split_texts() {
  if (!state_->time) settle();
  std::vector<std::string> split;
  for (ScreenText& found : screen_texts(state_->surface())) {
    if (found.is_visible() && !found.is_tooltip && found.splits_word) split.push_back(std::move(found.text));
  }
  return split;
}

const FrameOutput& Harness::output() {
  return state_->output;
}

std::vector<WindowCommand> Harness::take_commands() {
  // Commands pile up over the frames until they are taken, and each is given once.
  return std::exchange(state_->window().commands, {});
}

Image Harness::render() {
  if (!state_->time) settle();
  // No new frame is run: the picture is made from the layers of the latest one, at that frame's
  // size and pixel density.
  const WindowInfo& window = state_->surface().tracker.input.window;
  const auto layers = state_->surface().layers.draw_lists();
  return rasterise(tessellate(layers, ctx().fonts(), window.size, window.pixels_per_point),
                   ctx().style().panel_fill);
}

void Harness::save_png(const std::string& path) {
  const Image image = render();
  const auto saved =
      media::encode_png({image.width, image.height, image.to_rgba()}).and_then([&](const Bytes& png) {
        return write_file(path, png);
      });
  // A failure to encode and a failure to write both end here.
  if (!saved) throw std::runtime_error("cannot write " + path);
}

}  // namespace zov::gui
