/*
 * Defines the TestScreen constructor that takes no factory: it passes on one that builds the full
 * edition.
 */
#include "full/full_edition.h"
#include "support/test_screen.h"

namespace zov::player {

TestScreen::TestScreen(const TestAppOptions& options, gui::Vec2 size)
    : TestScreen(options, size, [](const Host& host) -> std::unique_ptr<Edition> {
        return std::make_unique<FullEdition>(host);
      }) {}

}  // namespace zov::player
