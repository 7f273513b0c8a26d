// Which of the main window's panels and floating windows are open.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace zov::player {

enum class OverlayPage { commands, settings, about };

struct OverlayBox {
  OverlayPage page = OverlayPage::commands;
  std::string filter;
  std::size_t selected = 0;
};

struct Windows {
  std::optional<OverlayBox> overlay;
};

}  // namespace zov::player
