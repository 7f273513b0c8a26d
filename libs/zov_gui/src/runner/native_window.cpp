/*
 * Keeps one SDL window in step with the GUI's frames. Events gather in input_ until take_input
 * hands them over with the window's present state; obey then carries out the program's commands,
 * and draw paints the frame unless the screen already shows it. Layout is in points, SDL works in
 * pixels, and set_zoom sets the factors between them, so it must run before sizes or positions are
 * converted. Window managers answer late, so fitting on the desktop, leaving full screen and
 * maximizing are each followed up over later calls of take_input.
 */
#include "runner/native_window.h"

#include <algorithm>
#include <array>
#include <span>

#include "paint/texture_data.h"
#include "runner/sdl_input.h"
#include "zov_base/numeric.h"
#include "zov_base/overloaded.h"
#include "zov_gui/runner.h"
#include "zov_platform/window_title.h"

namespace zov::gui {
namespace {

constexpr float largest_side = 16384;  // pixels

Vec2 to_vec(int x, int y) {
  return {static_cast<float>(x), static_cast<float>(y)};
}

// Vertices are compared bit by bit, so 0 and -0 count as different, which costs no more than one
// needless draw. A changed picture behind the same texture is not seen here; texture_state tells
// that.
bool same_vertices(const Mesh& a, const Mesh& b) {
  const auto bytes = [](const auto& list) { return std::as_bytes(std::span(list)); };
  return a.texture == b.texture && std::ranges::equal(bytes(a.vertices), bytes(b.vertices)) &&
         a.indices == b.indices;
}

// A texture at version 3 with 2 patches gives (3, 2), and (4, 0) once its picture is replaced, so
// a shorter patch list is never taken for the old state. One without data gives (0, 0).
std::pair<std::uint64_t, std::size_t> texture_state(const Texture& texture) {
  const auto& data = texture.data();
  return data ? std::pair(data->version, data->patches.size()) : std::pair<std::uint64_t, std::size_t>{};
}

// Keeps a size that SDL can use even when the room left for a window is negative: -5 by 20000
// becomes 1 by 16384.
SDL_Point to_size(Vec2 size) {
  return {round_to<int>(bounded(size.x, 1, largest_side)), round_to<int>(bounded(size.y, 1, largest_side))};
}

SDL_bool to_sdl(bool on) {
  return on ? SDL_TRUE : SDL_FALSE;
}

// Asks for the whole monitor unless given SDL_GetDisplayUsableBounds, which leaves out taskbars
// and the like.
Rect bounds_of(int display, decltype(SDL_GetDisplayBounds)* query = SDL_GetDisplayBounds) {
  SDL_Rect bounds{};
  query(display, &bounds);
  return Rect::sized(to_vec(bounds.x, bounds.y), to_vec(bounds.w, bounds.h));
}

float scale_of(int display) {
  constexpr float plain_dpi = 96;
  float dpi = plain_dpi;
  SDL_GetDisplayDPI(display, nullptr, &dpi, nullptr);
  // Goes in quarter steps from 1 to 4: 110 dpi is 1.146, which rounds to 1.25, and 72 dpi is
  // raised to 1. A monitor that tells no dpi counts as 1 too.
  return bounded(std::round(dpi / plain_dpi * 4) / 4, 1, 4);
}

}  // namespace

Result<NativeWindow> NativeWindow::open(const std::string& title, Backend backend, bool vsync) {
  Sdl<SDL_Window> window(SDL_CreateWindow(
      title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 480,
      SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | (backend == Backend::vulkan ? SDL_WINDOW_VULKAN : 0)));
  // Where SDL finds no Vulkan loader or driver, it cannot make a window for it.
  if (!window)
    return fail("{}{}", backend == Backend::vulkan ? "Vulkan: " : "", sdl_error_text(SDL_GetError()));
  auto renderer = ZOV_TRY(make_renderer(window.get(), backend, vsync));
  NativeWindow made(std::move(window), std::move(renderer));
  // Must come before the title, which is also passed on under this handle.
  made.handle_ = made.system_handle();
  made.obey(command::Title{title});
  return made;
}

float NativeWindow::display_scale() const {
  return scale_of(display());
}

// With a first monitor of scale 1, a window on one of scale 2 at zoom 1.5 gets 3 pixels per point
// for its content but 1.5 for its position.
void NativeWindow::set_zoom(float zoom) {
  pixels_per_point_ = display_scale() * zoom;
  desktop_scale_ = scale_of(0) * zoom;
}

int NativeWindow::refresh_rate() const {
  SDL_DisplayMode mode{};
  SDL_GetDesktopDisplayMode(display(), &mode);
  // A rate that SDL does not know is 0 and becomes 60, as does any slower one.
  return std::max(mode.refresh_rate, 60);
}

Vec2 NativeWindow::inner_size() const {
  SDL_Point size{};
  SDL_GetWindowSize(window_.get(), &size.x, &size.y);
  return to_vec(size.x, size.y);
}

Vec2 NativeWindow::border() const {
  SDL_Point width{};
  // SDL gives the top before the left, hence y before x.
  SDL_GetWindowBordersSize(window_.get(), &width.y, &width.x, nullptr, nullptr);
  return to_vec(width.x, width.y);
}

Vec2 NativeWindow::outer_corner() const {
  SDL_Point inner{};
  SDL_GetWindowPosition(window_.get(), &inner.x, &inner.y);
  return to_vec(inner.x, inner.y) - border();
}

void NativeWindow::resize(Vec2 size) {
  SDL_SetWindowSize(window_.get(), to_size(size).x, to_size(size).y);
}

void NativeWindow::move(Vec2 corner) {
  // SDL places the inside of a window, while the corner given here is the frame's: with a border
  // of 4 by 30, corner (100, 50) puts the inside at (104, 80).
  const Vec2 inner = corner + border();
  SDL_SetWindowPosition(window_.get(), round_to<std::int16_t>(inner.x), round_to<std::int16_t>(inner.y));
}

// Moves the window only if a point 100 pixels right of and 20 below its corner lies on some
// monitor, so that its title bar can be grabbed. Corner (-50, 10) passes on a monitor that starts
// at (0, 0); a place on a monitor since unplugged does not, and the window stays where it is.
void NativeWindow::move_within_reach(Vec2 corner) {
  constexpr Vec2 title_bar_grip{100, 20};
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    if (bounds_of(i).contains(corner + title_bar_grip)) return move(corner);
  }
}

void NativeWindow::center(Vec2 size) {
  const auto room = bounds_of(display(), SDL_GetDisplayUsableBounds);
  resize(min(size * pixels_per_point_, room.size() - border()));
  // The size is read back, since the room may have cut it down. In a room of 1920 by 1040, an
  // inside of 800 by 600 with a border of 4 by 30 gets its corner at (558, 205).
  move(room.center() - (inner_size() + border()) / 2);
}

Vec2 NativeWindow::decoration_size() const {
  SDL_Rect frame{};
  SDL_GetWindowBordersSize(window_.get(), &frame.y, &frame.x, &frame.h, &frame.w);
  return to_vec(frame.x + frame.w, frame.y + frame.h);
}

// No smaller than asked, unless the desktop has less room for the window and its frame.
void NativeWindow::apply_least_size() {
  const Vec2 room = bounds_of(display(), SDL_GetDisplayUsableBounds).size() - decoration_size();
  const auto size = to_size(min(least_size_ * pixels_per_point_, room));
  // SDL sets the window's size again with the limit, which the window manager answers even when nothing
  // changed: an answer that can come after a maximize and undo it.
  if (size.x == least_set_.x && size.y == least_set_.y) return;
  least_set_ = size;
  SDL_SetWindowMinimumSize(window_.get(), size.x, size.y);
}

// The window manager frames a window only once it is shown, and the frame can push a window that filled the
// desktop past its edge; so for a few frames after it is shown, and after the program has changed its size or
// its state, the whole frame is brought inside the room the desktop leaves.
void NativeWindow::fit_on_desktop() {
  apply_least_size();
  const Vec2 frame = decoration_size();
  const Rect room = bounds_of(display(), SDL_GetDisplayUsableBounds);
  const Vec2 size = min(inner_size(), room.size() - frame);
  // Nothing is asked of the window manager when the window already fits, here and for the move
  // below.
  if (size != inner_size()) resize(size);
  const Vec2 corner = outer_corner();
  // The far edges are dealt with first and the near ones last, so the top left corner wins if both
  // cannot fit. In a room from 0 to 1920, a window 800 wide with 8 of frame moves from 1500 to
  // 1112, and one at -20 moves to 0.
  const Vec2 inside = max(min(corner, room.max - size - frame), room.min);
  if (inside != corner) move(inside);
}

void NativeWindow::restore(const Placement& placement) {
  // The move comes first, because the size is then limited by the monitor the window has landed
  // on.
  move_within_reach(placement.corner);
  resize(min(placement.size, bounds_of(display()).size()));
  // Kept whole, as the maximized flag is acted on only when draw first shows the window.
  placement_ = placement;
}

void NativeWindow::add_event(const SDL_Event& event, Modifiers held) {
  // Shown, uncovered, resized or moved to another monitor: what it showed may be gone.
  if (event.type == SDL_WINDOWEVENT) forget_picture();
  constexpr std::array changes = {SDL_WINDOWEVENT_MOVED,        SDL_WINDOWEVENT_RESIZED,
                                  SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_MAXIMIZED,
                                  SDL_WINDOWEVENT_RESTORED,     SDL_WINDOWEVENT_MINIMIZED};
  if (event.type == SDL_WINDOWEVENT && std::ranges::count(changes, event.window.event) > 0)
    last_changed_ms_ = SDL_GetTicks64();
  gui::add_event(input_, event, pixels_per_point_, held);
}

WindowInput NativeWindow::take_input() {
  // Has to run before the state is read below, since it may end the watch that decides whether the
  // window counts as maximized.
  see_state_through();
  auto input = std::exchange(input_, {});
  frame_size_ = inner_size() / pixels_per_point_;
  input.modifiers = held_modifiers();
  // This replaces the whole window part of the input, so a close request gathered since the last
  // frame has to be carried over by hand.
  input.window = {.size = frame_size_,
                  .pixels_per_point = pixels_per_point_,
                  .position = outer_corner() / desktop_scale_,
                  .monitor_size = bounds_of(display()).size() / pixels_per_point_,
                  .focused = is(SDL_WINDOW_INPUT_FOCUS),
                  .minimized = is(SDL_WINDOW_MINIMIZED),
                  .fullscreen = is(SDL_WINDOW_FULLSCREEN),
                  .close_requested = input.window.close_requested,
                  .native_handle = handle_};
  // One being maximized counts as maximized, as its full screen does once asked for; one being restored
  // counts as restored.
  const bool seen_maximized = is(SDL_WINDOW_MAXIMIZED);
  input.window.maximized = seen_maximized;
  if (state_watch_) {
    input.window.maximized =
        state_watch_->maximized && (seen_maximized || (!input.window.minimized && !input.window.fullscreen));
  }
  // While hidden, minimized, full screen or on its way out of full screen, the window's size and
  // place are not its own, so the placement to be saved is left alone.
  if (shown_ && !input.window.minimized && !input.window.fullscreen && !leaving_full_screen()) {
    const bool plain = !input.window.maximized && !seen_maximized;
    // Only plain frames are counted, so a window that starts out maximized still has its fitting
    // frames left when it is restored.
    if (plain && frames_to_fit_ > 0) {
      --frames_to_fit_;
      fit_on_desktop();
    }
    placement_.maximized = input.window.maximized;
    // Corner and size are taken only from a plain window. A maximized one changes just the flag
    // above, and so keeps the place to go back to.
    if (plain) placement_ = {outer_corner(), inner_size()};
  }
  return input;
}

std::optional<double> NativeWindow::next_look() const {
  constexpr double look_every = 0.1;  // seconds
  if (state_watch_) return look_every;
  return std::nullopt;
}

void NativeWindow::maximize() {
  SDL_MaximizeWindow(window_.get());
  watch_state(true);
}

void NativeWindow::watch_state(bool maximized) {
  const auto now = SDL_GetTicks64();
  state_watch_ = {.maximized = maximized, .asked_ms = now, .give_up_ms = now + longest_state_watch_ms};
}

void NativeWindow::see_state_through() {
  if (!state_watch_ || !shown_) return;
  const auto now = SDL_GetTicks64();
  if (now >= state_watch_->give_up_ms) return state_watch_.reset();
  // In these states the window is neither judged nor asked again, but the time to give up still
  // draws nearer.
  if (is(SDL_WINDOW_FULLSCREEN) || is(SDL_WINDOW_MINIMIZED) || leaving_full_screen()) return;
  // Stillness counts from the later of the last request and the last change. Asked at 1000 ms and
  // moved at 1200, a window in the wrong state is asked again from 1500 on, while one in the right
  // state ends the watch from 2200 on.
  const auto still_since = std::max(state_watch_->asked_ms, last_changed_ms_);
  if (is(SDL_WINDOW_MAXIMIZED) == state_watch_->maximized) {
    if (now - still_since >= kept_state_ms) state_watch_.reset();
  } else if (now - still_since >= still_before_asking_again_ms) {
    if (state_watch_->maximized) {
      SDL_MaximizeWindow(window_.get());
    } else {
      SDL_RestoreWindow(window_.get());
    }
    // Only the request time is renewed; give_up_ms stays, so repeated requests cannot prolong the
    // watch.
    state_watch_->asked_ms = now;
  }
}

bool NativeWindow::leaving_full_screen() {
  if (!full_screen_size_) return false;
  // Still at the screen's size and within the time limit, it counts as leaving. Once either no
  // longer holds, the remembered size is dropped, and later calls answer false at once.
  if (inner_size() == *full_screen_size_ && SDL_GetTicks64() < leave_by_ms_) return true;
  full_screen_size_.reset();
  return false;
}

void NativeWindow::set_fullscreen(const command::Fullscreen& wanted) {
  const int monitor = wanted.monitor.value_or(-1);
  // Full screen covers the monitor that the window is on, so to reach another one the window first
  // becomes plain and is moved there. A number that matches no monitor leaves it where it is.
  if (wanted.on && monitor >= 0 && monitor < SDL_GetNumVideoDisplays() && monitor != display()) {
    SDL_SetWindowFullscreen(window_.get(), 0);
    SDL_RestoreWindow(window_.get());
    SDL_SetWindowPosition(window_.get(), SDL_WINDOWPOS_CENTERED_DISPLAY(monitor),
                          SDL_WINDOWPOS_CENTERED_DISPLAY(monitor));
  }
  // Read before the call below changes it: only a window that really was full screen has to wait
  // for its old size.
  const bool was_full = is(SDL_WINDOW_FULLSCREEN);
  SDL_SetWindowFullscreen(window_.get(), wanted.on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  full_screen_size_.reset();
  state_watch_.reset();  // leaving brings it back maximized if it was
  if (wanted.on) return;
  if (was_full) {
    full_screen_size_ = inner_size();
    leave_by_ms_ = SDL_GetTicks64() + longest_wait_to_leave_ms;
  }
  frames_to_fit_ = fitting_frames;
  // Some window managers give back the window's plain size: one that was maximized before is again.
  if (placement_.maximized) maximize();
}

void NativeWindow::obey(const WindowCommand& command) {
  auto* const window = window_.get();
  const Overloaded carry_out{
      [&](const command::Title& title) {
        SDL_SetWindowTitle(window, title.text.c_str());
        platform::show_title(x_display(), handle_, title.text);
      },
      [&](const command::Icon& icon) {
        // A 16 by 16 icon needs 256 * sizeof(Color) bytes; an empty icon or one of another length
        // leaves the window's icon as it was.
        if (icon.rgba.empty() || icon.rgba.size() != sizeof(Color) * icon.width * icon.height) return;
        SDL_SetWindowIcon(window, surface_of(icon.width, icon.height, icon.rgba.data()).get());
      },
      [&](const command::MinSize& least) {
        least_size_ = least.size;
        apply_least_size();
      },
      [&](const command::Size& inner) {
        resize(inner.size * pixels_per_point_);
        frames_to_fit_ = fitting_frames;
      },
      [&](const command::Position& outer) { move(outer.corner * desktop_scale_); },
      [&](const command::Fullscreen& fullscreen) { set_fullscreen(fullscreen); },
      [&](const command::Maximize& wanted) {
        // A maximize still being seen through may not have been carried out yet.
        const bool maximizing = state_watch_ && state_watch_->maximized;
        // Dropped only after it was read above; maximize and watch_state start a new one where it
        // is needed.
        state_watch_.reset();
        if (wanted.on) {
          maximize();
        } else {
          SDL_RestoreWindow(window);
          if (maximizing) watch_state(false);
        }
        frames_to_fit_ = fitting_frames;
      },
      [&](const command::AlwaysOnTop& on_top) { SDL_SetWindowAlwaysOnTop(window, to_sdl(on_top.on)); },
      [&](const command::Decorations& decorations) {
        SDL_SetWindowBordered(window, to_sdl(decorations.on));
        frames_to_fit_ = fitting_frames;
      },
      [&](command::TakeScreenshot) { wants_screenshot_ = true; },
      [&](command::Close) { request_close(); },
      [&](command::CancelClose) {},  // the runner's business
  };
  std::visit(carry_out, command);
}

void NativeWindow::place_input_method(Rect caret) {
  if (std::exchange(caret_, caret) == caret) return;
  const Vec2 corner = caret.min * pixels_per_point_;
  SDL_Rect place{round_to<int>(corner.x), round_to<int>(corner.y), 1,
                 round_to<int>(caret.height() * pixels_per_point_)};
  SDL_SetTextInputRect(&place);
}

void NativeWindow::draw(const WindowOutput& output, Fonts& fonts, Color background) {
  if (!std::exchange(shown_, true)) {
    SDL_ShowWindow(window_.get());
    if (placement_.maximized) maximize();
  }
  // A minimized window is drawn only for a screenshot, which would otherwise wait until the window
  // is back.
  if (is(SDL_WINDOW_MINIMIZED) && !wants_screenshot_) return;
  if (output.text_caret && is(SDL_WINDOW_INPUT_FOCUS)) place_input_method(*output.text_caret);
  // Uses the size that take_input told the program, not the present one, so the triangles match
  // the layout they were made from.
  tessellate(output.layers, fonts, frame_size_, pixels_per_point_, triangles_);
  // A frame that asks for a repaint while nothing moves would draw the same picture again, which costs a
  // software renderer a whole screen of pixels: the screen keeps the one it has.
  if (!wants_screenshot_ && shows(triangles_, background)) return;
  renderer_->draw(triangles_, background);
  // The pixels are read after the drawing and before present, as Renderer asks. The result waits
  // in input_ for the next frame, which has_news makes the runner want.
  if (std::exchange(wants_screenshot_, false))
    input_.screenshot = std::make_shared<Screenshot>(renderer_->read_pixels());
  renderer_->present();
  if (!shown_picture_) shown_picture_.emplace();
  // A swap instead of a copy: the picture just drawn becomes the shown one, and triangles_ gets
  // the older buffers to fill next time.
  std::swap(shown_picture_->triangles, triangles_);
  shown_picture_->background = background;
  // The states are noted now, because a texture can later get other pixels while the batch still
  // names the same one.
  shown_picture_->textures.clear();
  for (const Batch& batch : shown_picture_->triangles.batches)
    shown_picture_->textures.push_back(texture_state(batch.mesh.texture));
}

// Compares the cheap things first. Equal batch counts are checked before the loop, which uses one
// index for both frames and for the noted texture states.
bool NativeWindow::shows(const DrawData& frame, Color background) const {
  if (!shown_picture_) return false;
  const ShownPicture& shown = *shown_picture_;
  if (shown.background != background || shown.triangles.width != frame.width ||
      shown.triangles.height != frame.height || shown.triangles.batches.size() != frame.batches.size()) {
    return false;
  }
  for (std::size_t i = 0; i < frame.batches.size(); ++i) {
    const Batch& now = frame.batches[i];
    const Batch& then = shown.triangles.batches[i];
    if (now.clip != then.clip || !same_vertices(now.mesh, then.mesh) ||
        texture_state(now.mesh.texture) != shown.textures[i]) {
      return false;
    }
  }
  return true;
}

}  // namespace zov::gui
