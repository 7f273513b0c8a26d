// What is shown behind the lyrics.
#pragma once

#include <optional>
#include <string>

#include "config/colour.h"

namespace zov::config {

enum class BgFit : std::uint8_t { cover, contain, stretch };

struct BgSource {
  enum class Kind : std::uint8_t { plain, solid, image, folder, theme, video };

  Kind kind = Kind::plain;
  std::string path;        // of an image, a folder or a video; else empty
  std::uint8_t theme = 0;  // which animation; else 0

  bool operator==(const BgSource&) const = default;
};

struct Background {
  BgSource source;
  BgFit fit = BgFit::cover;
  float dim = 0;
  std::uint32_t slide_secs = 30;  // per picture of a folder
  Rgb color{30, 31, 34};          // of the solid source
  float hue = 0.58f;              // of an animated theme
  float speed = 1;                // likewise

  bool operator==(const Background&) const = default;
};

// The studio picture when the "background" asset folder holds it, else that folder's video.
Background default_background(const std::optional<std::string>& asset_folder);

}  // namespace zov::config
