// The instrument pictures as textures, decoded once and then kept in the GUI's memory.
#pragma once

#include <map>
#include <string_view>

#include "ui/kit.h"
#include "zov_gui/texture.h"

namespace zov::player::ui {

struct InstrumentIcons {
  std::map<std::string_view, gui::Texture> by_name;

  // An empty texture, which paints nothing, for a name that the set lacks.
  const gui::Texture& operator[](std::string_view name) const;
};

// Each picture at most 64 x 64 pixels, its shape kept. One that does not decode is left out.
const InstrumentIcons& load_instrument_icons(gui::Context& ctx);

// A picture in a square of `size` points; nothing for an unknown name.
gui::Response instrument_icon(gui::Ui& ui, std::string_view name, float size);

}  // namespace zov::player::ui
