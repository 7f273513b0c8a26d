/*
 * Decodes the built-in pictures on first use, stores them as textures in the GUI context, and
 * paints them by name from there. Later calls find the stored set and skip the decoding.
 */
#include "ui/widgets/instrument_icons.h"

#include <algorithm>
#include <cmath>

#include "assets/instrument_pictures.h"
#include "ui/widgets/widget_ids.h"
#include "zov_media/picture.h"

namespace zov::player::ui {
namespace {

constexpr int icon_side = 64;

// Scales by the tighter side, and enlarges small pictures too: 128 x 32 becomes 64 x 16. A very
// thin picture keeps at least one pixel, so 640 x 2 becomes 64 x 1.
gui::Image fitted(media::Picture picture) {
  if (picture.width != icon_side || picture.height != icon_side) {
    const double factor = std::min(double(icon_side) / picture.width, double(icon_side) / picture.height);
    const int width = std::max(1, static_cast<int>(std::lround(picture.width * factor)));
    const int height = std::max(1, static_cast<int>(std::lround(picture.height * factor)));
    picture = media::resized(picture, width, height);
  }
  return gui::Image::from_rgba(picture.width, picture.height, picture.rgba);
}

}  // namespace

const gui::Texture& InstrumentIcons::operator[](std::string_view name) const {
  // Static, so the reference returned for a missing name stays valid.
  static const gui::Texture none;
  const auto found = by_name.find(name);
  return found == by_name.end() ? none : found->second;
}

const InstrumentIcons& load_instrument_icons(gui::Context& ctx) {
  if (const auto* icons = kept::instrument_icons.find(ctx)) return *icons;
  InstrumentIcons icons;
  for (std::size_t index = 0; index < instrument_picture_count; ++index) {
    auto picture = media::decode_picture(instrument_picture(index));
    if (!picture) continue;
    // The map's keys are views and copy no text, so the names must outlive the stored set.
    icons.by_name.emplace(instrument_picture_names[index], gui::Texture(fitted(std::move(*picture))));
  }
  return kept::instrument_icons.set(ctx, std::move(icons));
}

gui::Response instrument_icon(gui::Ui& ui, std::string_view name, float size) {
  // The space is taken even when the name is unknown, so the layout does not shift.
  const auto response = ui.allocate({size, size}, gui::Sense::hover);
  if (const auto& texture = load_instrument_icons(ui.ctx())[name]) ui.painter().image(texture, response.rect);
  return response;
}

}  // namespace zov::player::ui
