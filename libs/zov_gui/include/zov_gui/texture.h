// Pictures to paint. A texture keeps its pixels; each window's renderer uploads them when they change.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "zov_base/bytes.h"
#include "zov_gui/color.h"
#include "zov_gui/geometry.h"

namespace zov::gui {

// Premultiplied pixels, row by row from the top.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<Color> pixels;

  static Image filled(int width, int height, Color color = transparent);
  // From four bytes per pixel, not premultiplied. Empty when the bytes do not match the size.
  static Image from_rgba(int width, int height, ByteSpan rgba);
  // Four bytes per pixel, not premultiplied.
  Bytes to_rgba() const;

  Color& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  Color at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

enum class Filter { linear, nearest };

struct TextureData;

// A shared handle: the picture is freed with its last copy. A default-made one is empty and paints nothing.
class Texture {
 public:
  Texture() = default;
  explicit Texture(Image image, Filter filter = Filter::linear);

  // Replaces the picture in place, for every copy of the handle.
  void set(Image image);

  explicit operator bool() const { return data_ != nullptr; }
  Vec2 size() const;  // pixels
  const Image& image() const;
  bool operator==(const Texture&) const = default;

  // For renderers and the glyph atlas.
  const std::shared_ptr<TextureData>& data() const { return data_; }

 private:
  std::shared_ptr<TextureData> data_;
};

// The whole of a texture.
inline constexpr Rect full_uv{{0, 0}, {1, 1}};

}  // namespace zov::gui
