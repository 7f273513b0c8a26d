#include "zov_gui/os_window.h"

#include "core/core.h"

namespace zov::gui {

const ExtraWindow* FrameOutput::window(OsWindow wanted) const {
  const auto found = std::ranges::find(windows, wanted, &ExtraWindow::window);
  return found == windows.end() ? nullptr : &*found;
}

ShownWindow os_window(Context& ctx, Id id, const OsWindowOptions& options, FunctionRef<void(Ui&)> content) {
  Core& core = ctx.core();
  const OsWindow window(id);
  const auto [entry, just_opened] = core.windows.try_emplace(window);
  OtherWindow& other = entry->second;
  ShownWindow shown{.window = window, .just_opened = just_opened};
  if (just_opened) other.options = options;
  if (other.failure) {
    other.asked = true;
    shown.failure = {options.kind, *other.failure};
    return shown;
  }
  if (std::exchange(other.asked, true)) return shown;  // its content runs once a frame

  if (!other.input) {
    // The runner opens it after this frame, and tells of it in the next.
    other.input = {
        .window = {.size = options.size, .pixels_per_point = ctx.pixels_per_point(), .focused = false}};
    ctx.request_repaint();
  }
  shown.native_handle = other.input->window.native_handle;
  Surface* const outer = std::exchange(core.current, &other.surface);
  const OsWindow outer_window = std::exchange(core.current_window, window);
  WindowInput kept{.window = other.input->window, .modifiers = other.input->modifiers};
  kept.window.close_requested = false;
  other.surface.begin_frame(std::exchange(*other.input, std::move(kept)), core.time);
  ctx.draw(content);
  if (const auto delay = other.surface.end_frame(core.time)) ctx.request_repaint(*delay);
  core.current = outer;
  core.current_window = outer_window;
  return shown;
}

}  // namespace zov::gui
