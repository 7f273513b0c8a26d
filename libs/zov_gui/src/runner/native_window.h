// One OS window with its renderer: it gathers the next frame's input and carries out a frame's output.
#pragma once

#include <cstdint>
#include <optional>

#include "runner/renderer.h"
#include "zov_gui/output.h"

namespace zov::gui {

// Where a window lies when it is neither maximised nor full screen, in the desktop's pixels.
struct Placement {
  Vec2 corner;  // outer
  Vec2 size;    // inner
  bool maximized = false;
};

class NativeWindow {
 public:
  // It stays hidden until its first frame is drawn.
  static Result<NativeWindow> open(const std::string& title, Backend backend, bool vsync);

  std::uint32_t id() const { return SDL_GetWindowID(window_.get()); }
  std::uintptr_t system_handle() const;
  // The connection to the X server that shows it; none under another window system.
  void* x_display() const;
  Renderer& renderer() { return *renderer_; }
  // After the graphics device lost what it showed: the next frame is drawn even if it changed nothing.
  void forget_picture() { shown_picture_.reset(); }
  bool has_pointer() const { return SDL_GetMouseFocus() == window_.get(); }
  float display_scale() const;
  int refresh_rate() const;

  void set_zoom(float zoom);
  // Of a size in points, or as much as the monitor has room for.
  void center(Vec2 size);
  const Placement& placement() const { return placement_; }
  void restore(const Placement& placement);
  // Unless no monitor is there any more.
  void move_if_reachable(Vec2 corner) { move_within_reach(corner * desktop_scale_); }

  // With the modifiers held when it came.
  void add_event(const SDL_Event& event, Modifiers held);
  void request_close() { input_.window.close_requested = true; }
  WindowInput take_input();
  // While a maximize that the program asked for is being seen through, the window wants to look at itself
  // again this many seconds after its last frame, even if nothing happens.
  std::optional<double> next_look() const;

  void obey(const WindowCommand& command);
  void draw(const WindowOutput& output, Fonts& fonts, Color background);
  // A close or a screenshot is waiting to be handed to the next frame.
  bool has_news() const { return input_.window.close_requested || input_.screenshot; }

 private:
  NativeWindow(Sdl<SDL_Window> window, std::unique_ptr<Renderer> renderer)
      : window_(std::move(window)), renderer_(std::move(renderer)) {}

  bool is(SDL_WindowFlags state) const { return (SDL_GetWindowFlags(window_.get()) & state) != 0; }
  int display() const { return std::max(SDL_GetWindowDisplayIndex(window_.get()), 0); }
  // These take and give pixels.
  Vec2 inner_size() const;
  Vec2 border() const;
  Vec2 outer_corner() const;
  void resize(Vec2 size);
  void move(Vec2 corner);
  void move_within_reach(Vec2 corner);
  Vec2 decoration_size() const;  // what the window manager's frame adds to the inner size
  void apply_least_size();
  void fit_on_desktop();
  bool leaving_full_screen();
  void maximize();
  void watch_state(bool maximized);
  void see_state_through();

  void set_fullscreen(const command::Fullscreen& wanted);
  // The screen already shows these triangles on this background.
  bool shows(const DrawData& frame, Color background) const;
  void place_input_method(Rect caret);

  Sdl<SDL_Window> window_;
  std::unique_ptr<Renderer> renderer_;
  DrawData triangles_;  // of the last frame, kept for their memory
  // What the screen shows, so that a frame that would draw the same again is not drawn: the triangles, the
  // background, and each batch's texture as it was then (its version and how many patches it had).
  struct ShownPicture {
    DrawData triangles;
    Color background;
    std::vector<std::pair<std::uint64_t, std::size_t>> textures;
  };
  std::optional<ShownPicture> shown_picture_;
  float pixels_per_point_ = 1;
  // Positions are in points of the first monitor, so that each means one place on a desktop of mixed scales.
  float desktop_scale_ = 1;
  WindowInput input_;
  Vec2 frame_size_;  // points, as the last input told it
  Vec2 least_size_;  // points
  Placement placement_;
  bool shown_ = false;
  // While the window manager frames it, after it is shown or the program has changed it.
  static constexpr int fitting_frames = 30;
  int frames_to_fit_ = fitting_frames;
  // Leaving full screen, the window keeps the screen's size until the window manager gives it back its own,
  // and may already count the frame that it gets back with it: fitting it then would ask for a window as
  // large as the screen, which is what the window manager would keep. So it waits for the window manager,
  // for this long at most.
  static constexpr std::uint64_t longest_wait_to_leave_ms = 3000;
  std::optional<Vec2> full_screen_size_;
  std::uint64_t leave_by_ms_ = 0;
  // A maximize can be undone by the window manager's late answer to an earlier move or resize (under Wine,
  // which takes such an answer that does not say "maximized" for the user restoring the window). So one that
  // the program asks for is watched: the window is asked again whenever it has been still for a moment
  // without being maximized, until it has stayed maximized for a while, or the watch gives up.
  // A restore asked while such a watch still waits is watched the same way: SDL sends none while its own
  // state says "not maximized", which a late notice of the window manager's state can make it say before the
  // maximize is carried out, and the window would then stay maximized.
  struct StateWatch {
    bool maximized = true;  // the state asked for
    std::uint64_t asked_ms = 0;
    std::uint64_t give_up_ms = 0;
  };
  static constexpr std::uint64_t still_before_asking_again_ms = 300;
  static constexpr std::uint64_t kept_state_ms = 1000;
  static constexpr std::uint64_t longest_state_watch_ms = 10000;
  std::optional<StateWatch> state_watch_;
  std::uint64_t last_changed_ms_ = 0;  // when the system last told that it moved, resized or changed state
  SDL_Point least_set_{};              // pixels, as last given to SDL
  bool wants_screenshot_ = false;
  Rect caret_;
  std::uintptr_t handle_ = 0;
};

}  // namespace zov::gui
