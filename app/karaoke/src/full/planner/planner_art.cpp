/*
 * Draws the planner's weather icons from discs, lines and filled shapes, and supplies its tab
 * buttons, chosen-day text colour and credit line. An icon is built back to front from shared sun,
 * moon and cloud pieces, with sizes and offsets mostly given as fractions of the icon's size
 * around its centre. Nothing is kept between calls: colours come from constants, the palette or
 * the caller, and a tab button only reports its click, leaving the caller to change the state.
 */
#include "full/planner/planner_art.h"

#include <cmath>
#include <numbers>

namespace zov::player::ui::planner {
namespace {

constexpr gui::Color sun = gui::Color::hex(0xFFCD3C);
constexpr gui::Color moon = gui::Color::hex(0xEBEBCD);
constexpr gui::Color grey_cloud = gui::Color::hex(0x96A0B2);
constexpr gui::Color light_cloud = gui::Color::hex(0xE2E8F2);
constexpr gui::Color dark_cloud = gui::Color::hex(0x6E7687);
constexpr gui::Color rain = gui::Color::hex(0x6EAFFF);
constexpr gui::Color bolt = gui::Color::hex(0xFFD73C);
constexpr gui::Color snow = gui::Color::hex(0xFFFFFF);

// Three overlapping discs make the puffs and a rectangle fills the gaps between them along the
// bottom. The overlaps stay invisible because the cloud colours are opaque; a translucent one
// would show them.
void paint_cloud(const gui::Painter& painter, gui::Vec2 at, float s, gui::Color color) {
  painter.disc({at.x - 0.45f * s, at.y + 0.12f * s}, 0.38f * s, color);
  painter.disc({at.x - 0.05f * s, at.y - 0.18f * s}, 0.5f * s, color);
  painter.disc({at.x + 0.42f * s, at.y + 0.1f * s}, 0.34f * s, color);
  painter.fill(gui::Rect{{at.x - 0.45f * s, at.y + 0.1f * s}, {at.x + 0.42f * s, at.y + 0.46f * s}}, color);
}

}  // namespace

gui::Color chosen_text() {
  return palette().light ? gui::Color::rgb(5, 107, 47) : gui::Color::rgb(210, 255, 228);
}

void paint_sun_moon(const gui::Painter& painter, gui::Vec2 center, float size, bool night,
                    gui::Color background) {
  // The crescent is a full disc with a smaller one in the background colour laid over its upper
  // right. A wrong background shows as a visible blot.
  if (night) {
    painter.disc(center, 0.62f * size, moon);
    painter.disc({center.x + 0.3f * size, center.y - 0.2f * size}, 0.52f * size, background);
    return;
  }
  painter.disc(center, 0.5f * size, sun);
  // Eight rays, 45 degrees apart, start at 0.7 of the size and so leave a gap around the disc,
  // whose radius is 0.5.
  for (int ray = 0; ray < 8; ++ray) {
    const float angle = static_cast<float>(ray) * std::numbers::pi_v<float> / 4;
    const gui::Vec2 direction{std::cos(angle), std::sin(angle)};
    painter.line(center + direction * (0.7f * size), center + direction * (0.95f * size), {2, sun});
  }
}

void paint_weather_icon(const gui::Painter& painter, gui::Vec2 center, float size, Sky sky, bool night,
                        gui::Color background) {
  const float cx = center.x, cy = center.y, b = size;
  switch (sky) {
    case Sky::clear: return paint_sun_moon(painter, center, b, night, background);
    case Sky::partly_cloudy:
      // The sun or moon goes first so the cloud covers part of it. In the other order the moon's
      // background disc could cut into the cloud.
      paint_sun_moon(painter, {cx - 0.25f * b, cy - 0.3f * b}, 0.8f * b, night, background);
      return paint_cloud(painter, {cx + 0.1f * b, cy + 0.2f * b}, 0.85f * b, light_cloud);
    case Sky::cloudy: return paint_cloud(painter, center, b, grey_cloud);
    case Sky::fog:
      for (const float y : {cy - 0.45f * b, cy, cy + 0.45f * b})
        painter.hline(cx - 0.8f * b, cx + 0.8f * b, y, {2.5f, grey_cloud});
      return;
    case Sky::rain:
      paint_cloud(painter, {cx, cy - 0.25f * b}, 0.9f * b, grey_cloud);
      // Each drop leans by a fixed 4 units from top to bottom, whatever the icon's size, while its
      // length scales.
      for (const float x : {cx - 0.45f * b, cx, cx + 0.45f * b})
        painter.line({x + 2, cy + 0.35f * b}, {x - 2, cy + 0.8f * b}, {2, rain});
      return;
    case Sky::thunder:
      paint_cloud(painter, {cx, cy - 0.25f * b}, 0.9f * b, dark_cloud);
      // Drawn after the cloud so the bolt's upper end shows against it. It reaches 0.95 of the
      // size below the centre, so the caller must leave nearly a full size of room there.
      painter.polyline({{cx + 0.1f * b, cy + 0.2f * b},
                        {cx - 0.2f * b, cy + 0.55f * b},
                        {cx + 0.05f * b, cy + 0.55f * b},
                        {cx - 0.15f * b, cy + 0.95f * b}},
                       {2.5f, bolt});
      return;
    case Sky::snow:
      paint_cloud(painter, {cx, cy - 0.25f * b}, 0.9f * b, grey_cloud);
      for (const float x : {cx - 0.45f * b, cx, cx + 0.45f * b}) painter.disc({x, cy + 0.6f * b}, 2.2f, snow);
      return;
  }
}

// The selected look follows the caller's flag alone; a click on a tab already selected still
// returns true.
bool tab_button(gui::Ui& ui, std::string_view text, bool selected, std::string_view tooltip) {
  const Palette& colors = palette();
  const gui::Button look{.font = gui::Font(13.5f),
                         .color = selected ? chosen_text() : colors.text,
                         .fill = selected ? chosen_fill : colors.raised,
                         .stroke = gui::Stroke{1.5f, selected ? chosen_border : colors.line},
                         .radius = 3,
                         .min_size = {60, 26},
                         .tooltip = tooltip};
  return gui::button(ui, text, look).clicked();
}

void attribution(gui::Ui& ui) {
  ui.space(6);
  gui::label(ui, tr("ข้อมูลพยากรณ์อากาศ: MET Norway (CC BY 4.0) · ค้นหาที่ตั้ง: © OpenStreetMap contributors (ODbL)"),
             gui::Font(11.5f), palette().dim);
}

}  // namespace zov::player::ui::planner
