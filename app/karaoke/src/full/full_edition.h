// The full player: every window, and the choice among the renderers.
#pragma once

#include "app/edition.h"

namespace zov::player {

class FullEdition : public Edition {
 public:
  EditionInfo info() const override { return {.window = {1280, 780}, .smallest_window = {900, 560}}; }
  void use_sound_file(App& app, const std::string& path) override;
  void layout(App& app, gui::Ui& root) override;
};

}  // namespace zov::player
