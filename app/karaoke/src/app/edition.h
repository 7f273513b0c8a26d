// What sets the full and the lite player apart. The shared code knows them only through this interface.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zov::gui {
class Context;
class Painter;
struct Rect;
class Ui;
}  // namespace zov::gui

namespace zov::player {

class App;
struct Host;

struct WindowSize {
  float width = 0;  // points
  float height = 0;
};

struct EditionInfo {
  std::string_view label;  // names the edition in error reports; not translated
  WindowSize window;
  WindowSize smallest_window;
  bool own_update_checks = false;  // its own timer starts the update checks that come by themselves
};

enum class Renderer { direct3d12, vulkan, opengl };

// What a renderer label starts with when the window draws through OpenGL.
inline constexpr std::string_view opengl_renderer_name = "OpenGL (SDL)";

// The full player's windows that an edition may lack. A key or a menu entry of a missing window is left out,
// so that no mark is set that nothing draws.
enum class EditionWindow : std::uint8_t {
  settings,  // the command overlay's pages: settings, all commands, about
  sound,
  mixer,
  second_screen,
  setlist,
  lights,
  medley,
  song_cuts,
  sections,
  song_feel,
  parts,
  microphone,
  stems,
  master_eq,
  output_split,
  rhythm,
  drum_pads,
  notes,
  tour,
};

// Texts that send the user to a control, which each edition names in its own way. Thai; each is
// translated where it is shown, and the update texts are patterns of the version.
struct EditionTexts {
  std::string_view show_lock_on;  // show mode has just been switched on
  std::string_view locked;        // a control that show mode locks was used
  std::string_view release_found;
  std::string_view patch_found;
  std::string_view release_ready;  // downloaded, waiting to be installed
  std::string_view patch_ready;
  // A song needs a newer program: the pattern of its code, the version that it needs, this one's and the
  // site.
  std::string_view newer_version_needed;
  // Where song folders are added: none at all yet, none named by a damaged catalogue, and the pattern of
  // those that it named.
  std::string_view no_library;
  std::string_view add_libraries_again;
  std::string_view add_these_libraries_again;
  // The sound stuttered, and the program has made itself lighter, in three steps.
  std::string_view steadier_sound;
  std::string_view low_spec_on;
  std::string_view steadiest_sound;
  // Ctrl B without a folder of pictures behind the stage; a theme dropped on the window, by its name.
  std::string_view no_pictures_to_skip;
  std::string_view theme_installed;
};
const EditionTexts& full_player_texts();

class Edition {
 public:
  virtual ~Edition() = default;

  virtual EditionInfo info() const = 0;
  virtual bool has(EditionWindow) const { return true; }
  virtual const EditionTexts& texts() const { return full_player_texts(); }

  // The name of the renderer in use: the kind of renderer and the graphics adapter's name, which may be
  // empty.
  virtual std::string renderer_label(Renderer renderer, std::string_view adapter) const;
  // What error reports name as the screen.
  virtual std::string_view reported_screen(const Host& host) const;

  // Once, before the window opens.
  virtual Renderer choose_renderer() { return Renderer::opengl; }
  // True when a new process should try another renderer.
  virtual bool retry_after_window_failure(std::string_view /*error*/) { return false; }
  // The window and its renderer are there; the program's own start follows.
  virtual void window_opened() {}
  // At the end of each frame that the program has drawn, before the renderer shows it.
  virtual void showing_frame() {}

  // The edition's own step of each frame's logic.
  virtual void logic(App&) {}
  // The edition's own records, saved with the settings.
  virtual void save(App&) {}
  // What becomes of the sound files that the user has picked in one dialog, in its order.
  virtual void use_sound_files(App& app, const std::vector<std::string>& paths) = 0;

  // Opens the edition's own page in place of the settings, the sound window or the tour that it lacks; false
  // where it has none.
  virtual bool open_stand_in(App&, gui::Context&) { return false; }
  // Comes before the karaoke screen's keys; true keeps this frame's keys from it.
  virtual bool take_keys(App&, gui::Context&) { return false; }
  // False while a page of the edition's own covers the karaoke screen, whose type-to-search then takes no
  // keys.
  virtual bool shows_stage(gui::Context&) const { return true; }
  // The keys of the edition's own windows, in advanced mode, after the drum machine's and before the search
  // box's; true keeps this frame's keys from those after.
  virtual bool window_keys(App&, gui::Context&) { return false; }
  // Over a backdrop that a screen has just painted, under all else.
  virtual void decorate_backdrop(App&, gui::Context&, const gui::Painter&, const gui::Rect&) {}
  // Draws the main window.
  virtual void layout(App& app, gui::Ui& root) = 0;
};

}  // namespace zov::player
