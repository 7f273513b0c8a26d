// Chooses the renderer so that a graphics driver which kills the process is not tried twice: a marker lies on
// the disk until some frames have been drawn, and one that is found at the start moves the choice on.
// No failure of a file stops the start.
#pragma once

#include <string>
#include <vector>

#include "app/host.h"

namespace zov::player {

// In the order of trying; the numbers are stored.
enum class GpuMode { direct3d12, vulkan, opengl };

class GpuChoice {
 public:
  // `built` lists the modes that this build can draw with, in order; the others are passed over in silence.
  // The host must outlive this.
  GpuChoice(const Host& host, std::vector<GpuMode> built);

  GpuMode choose_backend();
  // A program that ends by itself has not lost its screen, however few frames it drew.
  void end_cleanly() const { remove_marker(); }
  void count_frame();
  // True when the next mode has been stored, and the program should start again.
  bool fallback_after_failure(std::string_view error);

 private:
  std::optional<GpuMode> next_mode() const;
  GpuMode stored_mode() const;
  void move_on_after_crash();
  void store_mode(GpuMode mode) const;
  void log(std::string_view message) const;
  void report(std::string_view text) const;
  void write(std::string_view name, std::string_view text, bool append = false) const;
  void remove_marker() const;

  const Host& host_;
  std::vector<GpuMode> built_;
  GpuMode mode_ = GpuMode::opengl;
  int frames_drawn_ = 0;
};

std::vector<GpuMode> built_gpu_modes();

}  // namespace zov::player
