// The look of the interface: skins, the user's own colours and installed themes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/colour.h"

namespace zov::config {

enum class Skin : std::uint8_t {
  classic,
  modern,
  light,
  custom,
  new_year,
  songkran,
  christmas,
  valentine,
  loy_krathong,
  chinese_new_year,
  halloween,
  parade,
};

enum class ThemeMode : std::uint8_t { dark, light, custom };

struct CustomTheme {
  Rgb base{20, 36, 76};  // the panels' darker and lighter shades are derived from it
  Rgb text{242, 247, 255};
  Rgb accent{76, 194, 255};

  bool operator==(const CustomTheme&) const = default;
};

struct MyTheme {
  std::string name;  // tells themes apart
  CustomTheme colours;
  std::optional<std::string> background;  // a picture's path
  float dim = 0;
  std::optional<std::vector<std::uint8_t>> picture;  // a picture file that travels inside the theme
  std::optional<std::string> fx;                     // moving effects, such as "parade"

  bool operator==(const MyTheme&) const = default;
};

}  // namespace zov::config
