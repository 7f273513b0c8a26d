// The top view of the drum kit that the pads are played on.
#pragma once

#include "zov_gui/texture.h"
#include "zov_media/picture.h"

namespace zov::gui {
class Context;
}

namespace zov::player::ui {

// With a Lanczos filter of radius 3, channel by channel.
media::Picture lanczos_resized(const media::Picture& picture, int width, int height);

// Decoded and fitted into 1152 by 768 once a run; empty when the picture cannot be read, and tried again.
gui::Texture kit_picture_texture(gui::Context& ctx);

}  // namespace zov::player::ui
