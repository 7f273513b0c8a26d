// What the audience sees besides the main window: the second screen and the LED sign.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zov::config {

struct SecondScreen {
  bool open = false;
  bool fullscreen = false;
  std::optional<std::array<float, 2>> pos;  // outer position; absent lets the system choose
  std::array<float, 2> size{1280, 720};     // inner size while not full screen
  std::optional<std::size_t> monitor;

  bool operator==(const SecondScreen&) const = default;
};

struct LedConfig {
  bool on = false;
  bool screen1 = true;
  bool screen2 = true;
  std::string text;
  std::vector<std::string> saved;
  float speed = 4;        // 1 to 10
  float height_pct = 11;  // of the screen's height
  std::size_t color = 0;  // amber, green, red, white, sky blue; anything else is amber
  bool bottom = true;
  std::uint8_t mode = 0;  // 1 stands still, 2 blinks, anything else scrolls

  bool operator==(const LedConfig&) const = default;
};

}  // namespace zov::config
