// Chooses the renderer so that a graphics driver which kills the process is not tried twice: a marker lies on
// the disk while the screen starts, and one that is found at the start moves the choice on. It covers the
// screen's own start alone, the window with its renderer and its first four frames, and not the program's
// start between them; nor does it count against the screen when the run died reading a picture. No failure of
// a file stops the start.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/host.h"

namespace zov::player {

// In the order of trying; the numbers are stored.
enum class GpuMode { direct3d12, vulkan, opengl };

class GpuChoice {
 public:
  // `built` lists the modes that this build can draw with, in order; the others are passed over in silence.
  // `forced` is the value of `forcing_variable`, by which a user picks DirectX 12 ("dx12") or Vulkan
  // ("vulkan") from outside; `failed` that of `failed_variable`, which the start before this one left when
  // its window did not open. The host must outlive this.
  GpuChoice(const Host& host, std::vector<GpuMode> built, std::optional<std::string> forced = {},
            std::optional<std::string> failed = {});

  GpuMode choose_backend();
  // What the window draws with: the mode chosen, or the one forced from outside where that mode is not
  // OpenGL, the last way left.
  GpuMode drawn_with() const;
  // A program that ends by itself has not lost its screen, however few frames it drew.
  void end_cleanly() const { remove_marker(); }
  // The window and its renderer have opened: what the program does next is not the screen's.
  void window_opened();
  // The program has drawn a frame, which the renderer shows next.
  void showing_frame();
  // At the start of each frame's logic: the frame before it has been shown.
  void count_frame();
  // True when the program should start again: with the next mode, which has been stored, or, after a mode
  // forced from outside, with the stored one. The start after it is not forced (see `restart_environment`).
  bool fallback_after_failure(std::string_view error);
  // The mode that failed, at this start or the one before, when this one draws with another; for the host.
  std::optional<GpuMode> failed() const { return failed_; }
  // The variables for the start after a failure, each with its value or nothing to remove it.
  std::vector<std::pair<std::string_view, std::optional<std::string>>> restart_environment() const;

 private:
  std::optional<GpuMode> next_mode() const;
  GpuMode stored_mode() const;
  void after_crash(std::string_view started);
  void move_on_after_crash(std::string_view started);
  void store_mode(GpuMode mode) const;
  void log(std::string_view message) const;
  void report(std::string_view text) const;
  void write(std::string_view name, std::string_view text, bool append = false) const;
  void remove_marker() const;

  const Host& host_;
  std::vector<GpuMode> built_;
  std::optional<std::string> forced_;
  std::optional<GpuMode> failed_;
  GpuMode mode_ = GpuMode::opengl;
  // Starting: the window and its renderer are opening; showing: its first frames are being shown.
  enum class Step : std::uint8_t { starting, opened, showing } step_ = Step::starting;
  int frames_drawn_ = 0;
};

std::vector<GpuMode> built_gpu_modes();

inline constexpr std::string_view forcing_variable = "ZOV_GPU_BACKEND";
// Set for the start that follows a window that did not open: the name of the mode that failed.
inline constexpr std::string_view failed_variable = "ZOV_GPU_FAILED";
std::string_view name_of(GpuMode mode);

}  // namespace zov::player
