// The built-in pictures of amps, cabinets, microphones, pedals and plate parts, decoded once into textures
// and shared by every gear widget of a frame.
#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "zov_base/bytes.h"
#include "zov_gui/painter.h"
#include "zov_gui/texture.h"

namespace zov::gui {
class Context;
}

namespace zov::player::ui::gear {

struct GearPicture {
  gui::Texture texture;
  int width = 0;  // pixels
  int height = 0;

  // Height over width; 1 for a picture without pixels.
  float aspect() const { return width > 0 ? float(height) / float(width) : 1.0f; }
};

using GearPictures = std::map<std::string_view, GearPicture, std::less<>>;

// Decoded at the first call and kept for the whole run. A picture that does not decode is left out, and the
// widgets draw without it.
std::shared_ptr<const GearPictures> gear_pictures(gui::Context& ctx);
// The same from other bytes, for a test that feeds a damaged picture.
GearPictures decode_gear_pictures(std::span<const std::pair<std::string_view, ByteSpan>> files);
// The built-in PNG files, by name.
std::span<const std::pair<std::string_view, ByteSpan>> built_in_gear_files();

// The whole picture stretched into `rect` and multiplied by `tint`; nothing for a name that the map lacks.
void draw_picture(const gui::Painter& painter, const GearPictures& pictures, std::string_view name,
                  gui::Rect rect, gui::Color tint = gui::white);
// One frame of a sheet of `columns` x `rows` equal cells, counted row by row.
void draw_frame(const gui::Painter& painter, const GearPictures& pictures, std::string_view name,
                gui::Rect rect, int frame, int columns, int rows);

}  // namespace zov::player::ui::gear
