#include "full/full_edition.h"
#include "app/app.h"
#include "app/show_tools.h"
#include "app/toasts.h"
#include "synth/rack.h"

namespace zov::player {

Renderer FullEdition::choose_renderer() {
  gpu_.choose_backend();
  switch (gpu_.drawn_with()) {
    case GpuMode::direct3d12: return Renderer::direct3d12;
    case GpuMode::vulkan: return Renderer::vulkan;
    case GpuMode::opengl: break;
  }
  return Renderer::opengl;
}

bool FullEdition::retry_after_window_failure(std::string_view error) {
  return gpu_.fallback_after_failure(error);
}

void FullEdition::logic(App& app) {
  gpu_.count_frame();
  drive_lights(app);
}

void FullEdition::save(App& app) {
  save_show_tools(app);
}

void FullEdition::use_sound_file(App& app, const std::string& path) {
  if (const auto added = load_soundfonts(app.synth, path); !added)
    notify_error(app.toasts, added.error().message);
}

}  // namespace zov::player
