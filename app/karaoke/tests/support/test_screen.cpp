/*
 * Adds a drawn window to the test player. The harness runs one_frame to draw, which plays an empty
 * sound block, so redrawing does not move the engine. Only frame plays a real block, and it then
 * steps the UI by the same 10 ms.
 */
#include "support/test_screen.h"

#include "app/edition.h"
#include "ui/window/frame.h"

namespace zov::player {

TestScreen::TestScreen(const TestAppOptions& options, gui::Vec2 size,
                       std::unique_ptr<Edition> (*make_edition)(const Host&))
    : TestApp(options, make_edition), size_(size) {
  if (!options.started) return;
  TestScreen::start(options.args);
  finish_starting();
  screen_->settle();
}

void TestScreen::start(const Args& args) {
  const auto one_frame = [this](gui::Ui& root) {
    sound_card.play_block(0);
    ui::frame_logic(app(), root.ctx());
    ui::draw_frame(app(), root);
  };
  // Made before the player, since the repaint hook below must be in the host when App is built.
  screen_ = std::make_unique<gui::Harness>(one_frame, size_);
  host.repaint = [repainter = screen_->ctx().repainter()](double delay) { repainter.request(delay); };
  TestApp::start(args);
  ui::prepare_window(app(), screen_->ctx());
  screen_->settle();
}

void TestScreen::frame() {
  sound_card.play_block();
  screen_->step(TestSoundCard::block_seconds);
}

gui::Color fill_before(gui::Harness& screen, std::string_view text) {
  const gui::Rect label = screen.rect_of(text);
  return screen.render().at(static_cast<int>(label.left()) - 3, static_cast<int>(label.center().y));
}

}  // namespace zov::player
