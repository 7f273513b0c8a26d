#include "full/full_edition.h"

namespace zov::player {

Renderer FullEdition::choose_renderer() {
  return gpu_.choose_backend() == GpuMode::direct3d12 ? Renderer::direct3d12 : Renderer::opengl;
}

bool FullEdition::retry_after_window_failure(std::string_view error) {
  return gpu_.fallback_after_failure(error);
}

void FullEdition::logic(App&) {
  gpu_.count_frame();
}

void FullEdition::use_sound_file(App&, const std::string&) {}

void FullEdition::layout(App&, gui::Ui&) {}

}  // namespace zov::player
