#include "zov_gui/texture.h"

#include "paint/texture_data.h"

namespace zov::gui {

Image Image::filled(int width, int height, Color color) {
  if (width <= 0 || height <= 0) return {};
  return {width, height, std::vector<Color>(static_cast<std::size_t>(width) * height, color)};
}

Image Image::from_rgba(int width, int height, ByteSpan rgba) {
  if (static_cast<std::size_t>(width) * height * sizeof(Color) != rgba.size()) return {};
  auto image = filled(width, height);
  const auto* bytes = rgba.data();
  for (auto& pixel : image.pixels) {
    pixel = bytes[3] == 255 ? Color{bytes[0], bytes[1], bytes[2], 255}
                            : Color::rgba(bytes[0], bytes[1], bytes[2], bytes[3]);
    bytes += sizeof(Color);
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
