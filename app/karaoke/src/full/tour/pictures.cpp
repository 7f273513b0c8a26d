// The tour card's drawn pictures of the right-click menu and of a search, and its buttons.
#include <cmath>

#include "full/tour/tour.h"
#include "ui/kit.h"
#include "ui/menus/menus.h"

namespace zov::player::ui::tour {
namespace {

using gui::Vec2;

// A row is 28 high with 2 of space below it. The rectangle does not grow with the entries: one 226
// high holds seven rows, the seventh ending at 8 + 6 * 30 + 28 = 216.
constexpr float row_height = 28;
constexpr float row_pitch = 30;
constexpr float row_top = 8;

// `tip` is the arrow's upper left point and the other points are offsets from it, so the shape
// reaches 12.5 to the right and 20 down.
void pointer_arrow(const gui::Painter& painter, Vec2 tip) {
  const Vec2 points[] = {tip,
                         tip + Vec2{0, 17},
                         tip + Vec2{4.5f, 13},
                         tip + Vec2{8, 20},
                         tip + Vec2{10.5f, 19},
                         tip + Vec2{7, 12},
                         tip + Vec2{12.5f, 12}};
  // Two convex halves, so that each fills as a polygon.
  painter.polygon({points[0], points[1], points[2], points[5], points[6]}, gui::black, {1, gui::white});
  // The head and the tail share the edge between points 2 and 5; moving either point changes both
  // polygons.
  painter.polygon({points[2], points[3], points[4], points[5]}, gui::black, {1, gui::white});
}

}  // namespace

// The heading is drawn 12 above `rect`, so the caller has to leave room there. `time` is in
// seconds and only moves the arrow.
void menu_page(const gui::Painter& painter, gui::Rect rect, std::optional<std::string_view> marked_entry,
               double time) {
  painter.text(rect.min - Vec2{0, 12}, gui::Anchor::left_bottom, tr("คลิกขวาบนจอ"), 15, palette().sung);
  painter.box(rect, 6, palette().panel, {1, palette().line});
  const auto entries = tour_menu_entries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const EntryLook& entry = entries[i];
    const float top = rect.top() + row_top + row_pitch * static_cast<float>(i);
    const gui::Rect row{{rect.left() + 6, top}, {rect.right() - 6, top + row_height}};
    // An empty `marked_entry` equals no label, so nothing is marked then. The comparison uses the
    // untranslated label, which keeps the mark in place in any language.
    if (marked_entry == entry.label) {
      const gui::Color accent = palette().accent;
      // The accent is scaled to 45% in its four channels, alpha included: a channel of 200 becomes
      // 90.
      painter.box(
          row, 4,
          gui::Color{static_cast<std::uint8_t>(accent.r * 0.45f), static_cast<std::uint8_t>(accent.g * 0.45f),
                     static_cast<std::uint8_t>(accent.b * 0.45f),
                     static_cast<std::uint8_t>(accent.a * 0.45f)},
          {1.5f, accent});
      // The arrow sways 4 to either side of a point 40 from the row's right end, about once in
      // 1.26 seconds. It moves only if the caller keeps asking for frames.
      pointer_arrow(painter, {row.right() - 40 + 4 * std::sin(5 * static_cast<float>(time)), row.center().y});
    }
    painter.text({row.left() + 14, row.center().y}, gui::Anchor::center, entry.icon, 14, palette().text);
    // The 38 taken from the width is the 32 before the label plus 6 kept free after it; a longer
    // label is shortened to fit.
    painter.clipped(row).text({row.left() + 32, row.center().y}, gui::Anchor::left_center,
                              painter.layout(tr(entry.label), 14, gui::elided(row.width() - 38)),
                              palette().text);
  }
}

// The picture is a band 92 high with the results line filling what is left of `rect`. The field's
// 76 and a margin of 8 above and below make up the 92.
void typing_page(const gui::Painter& painter, gui::Rect rect) {
  const Palette& colors = palette();
  const gui::Rect band{rect.min, {rect.right(), rect.top() + 92}};
  painter.fill(band, mix_color(colors.panel, colors.accent, 0.25f).faded(0.85f));
  // The field takes 40% of the width up to 230: 200 in a picture 500 wide, 230 in one 620 wide.
  const gui::Rect field =
      gui::Rect::sized(band.min + Vec2{8, 8}, {std::min(0.4f * rect.width(), 230.0f), 76});
  painter.fill(field, colors.ink);
  painter.clipped(field).text({field.left() + 10, field.center().y}, gui::Anchor::left_center,
                              verbatim("ลมหนาว_"), 34, colors.sung);
  painter.clipped(band).text({field.right() + 14, field.center().y}, gui::Anchor::left_center,
                             tr("พิมพ์ได้ทันที ไม่ต้องคลิก"), 15, colors.text);

  const gui::Rect results{{rect.left(), band.bottom()}, rect.max};
  painter.fill(results, colors.ink.faded(0.9f));
  const gui::Rect badge =
      gui::Rect::anchored({results.right() - 12, results.center().y}, gui::Anchor::right_center, {48, 26});
  // Smaller in a small window, so that the artist, the end of the line, is not cut.
  const std::string line = fmt::format("K02400   {}  (G)  ->  {}", tr("ชื่อเพลงตัวอย่าง"), tr("ชื่อศิลปิน"));
  const float room = badge.left() - 8 - (results.left() + 12);
  const float size = std::clamp(std::floor(22 * room / painter.measure(line, 22).x), 12.0f, 22.0f);
  painter.clipped({results.min, {badge.left() - 8, results.bottom()}})
      .text({results.left() + 12, results.center().y}, gui::Anchor::left_center, line, size, colors.text);
  painter.outline(badge, 2, {1.5f, colors.sung});
  painter.text(badge.center(), gui::Anchor::center, "ZOV", 15, colors.sung);
}

// The untranslated label doubles as the widget's id, so two buttons in one `ui` need different
// labels. The interaction comes before the painting because the fill depends on whether the
// pointer is over the button.
bool key_row(gui::Ui& ui, gui::Rect rect, std::string_view label, std::string_view hover, bool primary) {
  const gui::Response response = ui.interact(rect, ui.id(label), gui::Sense::click);
  const gui::Painter& painter = ui.painter();
  const Palette& colors = palette();
  const gui::Color fill = primary ? on_tint : colors.raised;
  const gui::Color hovered = response.hovered() ? mix_color(fill, gui::white, 0.08f) : fill;
  painter.box(rect, 6, hovered, {1.5f, primary ? on_green : colors.accent});
  painter.text(rect.center(), gui::Anchor::center, tr(label), 15, primary ? on_text() : colors.text);
  response.tooltip(tr(hover));
  return response.clicked();
}

}  // namespace zov::player::ui::tour
