/*
 * Ties the renderer choice kept in gpu_ to the process environment and the frame loop. The
 * constructor reads the variables, choose_renderer() maps the chosen mode to the window's
 * renderer, and a failed window passes the next choice on through the environment. The first
 * logic() call then reports a fallback as a toast.
 */
#include "full/full_edition.h"
#include "app/app.h"
#include "app/show_tools.h"
#include "app/toasts.h"
#include "synth/rack.h"
#include "zov_i18n/tr.h"
#include "zov_platform/folders.h"

namespace zov::player {
namespace {

// Read once: a program that this one starts later, as after an update, has nothing to tell of it.
std::optional<std::string> take_variable(std::string_view name) {
  // The value is copied out before the variable is removed, so the caller still gets it.
  auto value = platform::environment_variable(name);
  if (value) platform::set_environment_variable(name, std::nullopt);
  return value;
}

}  // namespace

FullEdition::FullEdition(const Host& host)
    : gpu_(host, built_gpu_modes(), platform::environment_variable(forcing_variable),
           take_variable(failed_variable)) {}

Renderer FullEdition::choose_renderer() {
  gpu_.choose_backend();
  switch (gpu_.drawn_with()) {
    case GpuMode::direct3d12: return Renderer::direct3d12;
    case GpuMode::vulkan: return Renderer::vulkan;
    case GpuMode::opengl: break;
  }
  // OpenGL is also the answer for a mode that the switch does not name.
  return Renderer::opengl;
}

bool FullEdition::retry_after_window_failure(std::string_view error) {
  // False means that there is nothing further to try, and the environment stays untouched.
  if (!gpu_.fallback_after_failure(error)) return false;
  for (const auto& [name, value] : gpu_.restart_environment())
    platform::set_environment_variable(name, value);
  return true;
}

void FullEdition::logic(App& app) {
  gpu_.count_frame();
  drive_lights(app);
  if (told_renderer_) return;
  // Set before the check, so a start without a failure is not looked at again either.
  told_renderer_ = true;
  if (const auto failed = gpu_.failed()) {
    notify_error(app.toasts,
                 trf("หน้าจอวาดด้วย {} เพราะ {} เปิดไม่ได้", name_of(gpu_.drawn_with()), name_of(*failed)));
  }
}

void FullEdition::save(App& app) {
  save_show_tools(app);
}

void FullEdition::use_sound_files(App& app, const std::vector<std::string>& paths) {
  for (const auto& path : paths) {
    // A file that fails gets its own toast and the loop goes on with the rest.
    if (const auto added = load_soundfonts(app.synth, path); !added)
      notify_error(app.toasts, added.error().message);
  }
}

}  // namespace zov::player
