// The decorated skins' moving effects: particles drifting over the stage, ornaments on the large windows and
// a companion that follows the pointer with a trail of sparkles. They rest on a software renderer and in the
// light mode for old machines.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "config/theme.h"
#include "zov_gui/painter.h"

namespace zov::gui {
class Context;
}

namespace zov::player {
class App;
}

namespace zov::player::ui::skinfx {

// The skin whose effects are on, if any. A custom skin has the parade's while its colours are those of a
// saved theme that brings them.
std::optional<config::Skin> effects_skin(const App& app);

// A stable random value in [0, 1) for particle `i`.
float hash(std::uint32_t i, std::uint32_t salt);

void draw_fx(const gui::Painter& painter, gui::Rect rect, double time, config::Skin skin);
// After the frame's windows: the emblem and two scene items on each large one.
void draw_window_ornaments(gui::Context& ctx, config::Skin skin, double time);

struct Sparkle {
  gui::Vec2 start;
  gui::Vec2 velocity;  // points per second
  double birth = 0;    // seconds
  std::uint32_t seed = 0;
};

struct SkinTrail {
  std::optional<gui::Vec2> spawned_at;
  std::uint32_t spawned = 0;
  std::vector<Sparkle> sparkles;  // oldest first
};

// A sparkle each time the pointer has gone a few points, ten at a click; they live 0.9 s.
void follow_pointer(SkinTrail& trail, gui::Vec2 pointer, bool over_control, bool clicked, double time);
// Last of all, above every window.
void draw_pointer_companion(gui::Context& ctx, config::Skin skin, double time);

// The particles, on the stage of either screen right after its backdrop, when the effects are on.
void decorate_stage(gui::Context& ctx, const gui::Painter& painter, gui::Rect rect, const App& app);
// The ornaments and the pointer's companion, after all the frame's windows, when the effects are on.
void decorate_windows(gui::Context& ctx, const App& app);

}  // namespace zov::player::ui::skinfx
