// A player with its main window, driven by keys and pointer through the GUI harness: the full player, unless
// a test of another edition makes it.
#pragma once

#include <string_view>

#include "support/test_app.h"
#include "zov_gui/harness.h"

namespace zov::player {

// `advance` lets the engine play along; the harness's own actions and steps move only the UI clock.
class TestScreen : public TestApp {
 public:
  explicit TestScreen(const TestAppOptions& options = {}, gui::Vec2 size = {1280, 780});

  void start(const Args& args = {}) override;
  void frame() override;
  gui::Harness& screen() { return *screen_; }

 protected:
  // Over another edition.
  TestScreen(const TestAppOptions& options, gui::Vec2 size,
             std::unique_ptr<Edition> (*make_edition)(const Host&));

 private:
  gui::Vec2 size_;
  std::unique_ptr<gui::Harness> screen_;
};

// The fill of the button that holds a text, 3 points before the text's start.
gui::Color fill_before(gui::Harness& screen, std::string_view text);

}  // namespace zov::player
