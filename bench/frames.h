// Frames of one page as a window of the runner makes them: built at 60 a second, with the events given since
// the last, and tessellated into the triangles of the one before.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "zov_gui/draw_list.h"
#include "zov_gui/gui.h"

namespace zov::bench {

class PageFrames {
 public:
  PageFrames(gui::Vec2 size, std::function<void(gui::Ui&)> page) : size_(size), page_(std::move(page)) {}

  gui::Context& ctx() { return ctx_; }
  // For the next frame.
  void send(std::vector<gui::Event> events) { events_ = std::move(events); }

  void frame() {
    time_ += 1.0 / 60;
    ctx_.begin_frame(
        {.time = time_, .main = {.window = {.size = size_}, .events = std::exchange(events_, {})}});
    ctx_.draw([&](gui::Ui& root) { page_(root); });
    output_ = ctx_.end_frame();
    gui::tessellate(output_.main.layers, ctx_.fonts(), size_, 1, triangles_);
  }

 private:
  gui::Vec2 size_;
  std::function<void(gui::Ui&)> page_;
  gui::Context ctx_;
  gui::FrameOutput output_;
  gui::DrawData triangles_;
  double time_ = 0;
  std::vector<gui::Event> events_;
};

}  // namespace zov::bench
