// The video background: the frames of the outside video tool (video/video_tool.h), or without the tool a
// moving picture of our own.
#pragma once

#include <optional>
#include <string>

#include "video/video_tool.h"
#include "zov_gui/texture.h"

namespace zov::gui {
class Context;
}

namespace zov::player::ui::background {

struct State;

inline constexpr int builtin_width = 320;
inline constexpr int builtin_height = 180;

// A loop of ribbons of light, 20 seconds long; `time` in seconds.
gui::Image builtin_frame(double time);

// One frame's step of a video source (`video` is its path), or of any other source (`video` empty).
std::optional<std::string> video_step(State& state, gui::Context& ctx, double now,
                                      const std::optional<std::string>& video);

}  // namespace zov::player::ui::background
