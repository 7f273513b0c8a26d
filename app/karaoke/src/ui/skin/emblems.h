// Each skin's small emblem and the festival's tiny scene items, drawn from circles, polygons and lines so
// that they are sharp at any size. Used on windows, beside the pointer, in the clock and in the skin cards.
#pragma once

#include <cstdint>

#include "config/theme.h"
#include "zov_gui/painter.h"

namespace zov::player::ui {

// `size` is the emblem's radius, about; `opacity` 0 to 1; `time` in seconds moves what moves.
void draw_emblem(const gui::Painter& painter, config::Skin skin, gui::Vec2 centre, float size, float opacity,
                 double time);
// One item of the skin's scene; `seed` tells one item from the next. The plain skins have none.
void draw_scene(const gui::Painter& painter, config::Skin skin, gui::Vec2 centre, float size, float opacity,
                double time, std::uint32_t seed);
void draw_heart(const gui::Painter& painter, gui::Vec2 point, float size, gui::Color colour);

// A straight colour at the painter's opacity `a` times `factor`, premultiplied.
gui::Color seen(std::uint32_t rgb, float opacity, float factor = 1);

}  // namespace zov::player::ui
