/*
 * Hands TestScreen a factory that builds the lite edition, so the rest of the screen is shared.
 */
#include "support/lite_screen.h"

#include "lite/lite_edition.h"

namespace zov::player {

LiteScreen::LiteScreen(const TestAppOptions& options, gui::Vec2 size)
    : TestScreen(options, size, [](const Host& host) -> std::unique_ptr<Edition> {
        return std::make_unique<lite::LiteEdition>(host);
      }) {}

}  // namespace zov::player
