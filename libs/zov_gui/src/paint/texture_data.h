// A texture's pixels, with what a renderer needs to tell how stale its copy is.
#pragma once

#include "zov_gui/draw_list.h"
#include "zov_gui/texture.h"

namespace zov::gui {

struct TextureData {
  Image image;
  Filter filter = Filter::linear;
  std::uint64_t version = 0;       // rises when the whole picture is replaced
  std::vector<PixelRect> patches;  // what was drawn into this version, oldest first
};

}  // namespace zov::gui
