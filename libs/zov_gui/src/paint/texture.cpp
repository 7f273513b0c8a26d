/*
 * Turns straight RGBA bytes into the pixels of an Image and back, and keeps a texture's picture in
 * a shared TextureData. Replacing that picture raises its version and empties its patches, so that
 * whoever holds a copy can tell that it is stale.
 */
#include "zov_gui/texture.h"

#include "paint/texture_data.h"

namespace zov::gui {

Image Image::filled(int width, int height, Color color) {
  if (width <= 0 || height <= 0) return {};
  return {width, height, std::vector<Color>(static_cast<std::size_t>(width) * height, color)};
}

Image Image::from_rgba(int width, int height, ByteSpan rgba) {
  // A 2 by 3 picture must bring exactly 6 * sizeof(Color) bytes; any other length gives an empty
  // image.
  if (static_cast<std::size_t>(width) * height * sizeof(Color) != rgba.size()) return {};
  if (rgba.empty()) return {};
  // Each pixel written once: no clearing ahead of it.
  Image image{width, height, {}};
  image.pixels.reserve(rgba.size() / sizeof(Color));
  for (const auto* p = rgba.data(); p != rgba.data() + rgba.size(); p += sizeof(Color)) {
    image.pixels.push_back(p[3] == 255 ? Color{p[0], p[1], p[2], 255} : Color::rgba(p[0], p[1], p[2], p[3]));
  }
  return image;
}

Bytes Image::to_rgba() const {
  Bytes rgba(pixels.size() * sizeof(Color));
  auto out = rgba.begin();
  for (const auto pixel : pixels) out = std::ranges::copy(pixel.straight(), out).out;
  return rgba;
}

Texture::Texture(Image image, Filter filter)
    : data_(std::make_shared<TextureData>(TextureData{.image = std::move(image), .filter = filter})) {}

void Texture::set(Image image) {
  // A texture made without data gets it here, so its first picture has version 1.
  if (!data_) data_ = std::make_shared<TextureData>();
  data_->image = std::move(image);
  data_->patches.clear();
  ++data_->version;
}

const Image& Texture::image() const {
  static const Image none;
  return data_ ? data_->image : none;
}

Vec2 Texture::size() const {
  return {static_cast<float>(image().width), static_cast<float>(image().height)};
}

}  // namespace zov::gui
