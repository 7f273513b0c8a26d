// What the painter draws beyond the widgets.
#include "pages.h"
#include "zov_gui/mesh.h"

namespace zov::gallery {
namespace {

using namespace gui;

// The angle gives the hue and the distance from the centre the saturation. Corners lie farther out
// than 1 and are held at full saturation, so the square is filled to its edges.
Image colour_wheel() {
  constexpr int side = 64;
  auto image = Image::filled(side, side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // Takes the middle of each pixel and maps it to -1 to 1: column 0 gives 0.5 / 32 - 1 =
      // -0.984 and column 63 gives 0.984, so the wheel is symmetric.
      const Vec2 from_center = Vec2{x + 0.5f, y + 0.5f} / (side / 2) - Vec2{1, 1};
      const float turns = std::atan2(from_center.y, from_center.x) / full_turn;
      image.at(x, y) = to_color({turns, std::min(from_center.length(), 1.0f), 1});
    }
  }
  return image;
}

void shapes(Ui& ui, Values& values) {
  // Made once and kept in Values, so later frames reuse the texture.
  if (!values.picture) values.picture.set(colour_wheel());
  const auto& painter = ui.painter();
  const Color color = values.color;
  const Stroke line{2, ui.style().text};
  ui.wrapping_row([&](Ui& row) {
    // Each call takes the next place in the row, so the order of calls is the order on the page.
    // 96 less 10 on each side leaves 76, which is why a corner radius of 38 below makes a full
    // circle.
    const auto tile = [&] { return row.take({96, 96}).shrink(10); };
    const Rect raised = tile();
    // The shadow goes first, so that the fill covers the part beneath the box.
    painter.shadow(raised, 12, {.offset = {0, 5}, .blur = 18, .color = Color::black_alpha(140)});
    painter.fill(raised, 12, color);
    painter.box(tile(), {28, 0, 28, 6}, color.faded(0.25f), line);
    painter.vertical_gradient(tile(), color, ui.style().accent, 12);
    painter.image(values.picture, tile(), full_uv, white, 38);
    painter.ellipse(tile().center(), {38, 24}, color, line);
    const Vec2 dial = tile().center();
    painter.ring(dial, 34, {6, color.faded(0.25f)});
    // Angles start at the right, so minus a quarter turn is the top. The end is offset by the same
    // quarter: a wipe of 0.42 ends at 0.17 of a turn, which makes the arc 0.42 of a turn long.
    painter.arc(dial, 34, -full_turn / 4, full_turn * (values.wipe - 0.25f), {6, color});
    const Rect play = tile();
    painter.polygon({play.left_top(), play.right_center(), play.left_bottom()}, color);
    const Rect blend = tile();
    Mesh mesh;
    mesh.add_triangle(mesh.add_vertex(blend.center_top(), color),
                      mesh.add_vertex(blend.right_bottom(), ui.style().accent),
                      mesh.add_vertex(blend.left_bottom(), ui.style().text));
    painter.mesh(std::move(mesh));
    const Rect chart = tile();
    painter.polyline({chart.left_bottom(), chart.at({0.3f, 0.2f}), chart.at({0.6f, 0.7f}), chart.right_top()},
                     line);
    // The same square outlined inside, across and outside its edge, which the thin line marks.
    for (const auto side : {StrokeSide::inside, StrokeSide::middle, StrokeSide::outside}) {
      // Shrinks the tile to 60, so that the stroke of 8 drawn outside the edge reaches 76 and
      // stays within the tile.
      const Rect square = tile().shrink(8);
      painter.outline(square, 10, {8, color}, side);
      painter.outline(square, 10, {1, ui.style().text});
    }
    // Shows just the upper right quarter of the wheel, tinted halfway towards the colour.
    painter.image(values.picture, tile(), Rect{{0.5f, 0}, {1, 0.5f}}, mix(white, color, 0.5f), 12);
    painter.horizontal_gradient(tile(), ui.style().accent, color, {38, 6, 38, 6});
    painter.disc(tile().center(), 30, color.faded(0.25f), {3, color});
    const Rect hexagon = tile();
    std::vector<Vec2> corners;
    for (int i = 0; i < 6; ++i) corners.push_back(hexagon.center() + Vec2::angled(full_turn * i / 6) * 36);
    painter.polygon(corners, color, line);
  });
}

// Paints one laid-out line many times: black copies for the outline, then the sung part in the
// chosen colour and the rest in white.
void lyric_wipe(Ui& ui, Values& values) {
  constexpr int outline_copies = 24;
  const Rect stage = ui.take({ui.available_width(), 190});
  const auto& painter = ui.painter();
  painter.vertical_gradient(stage, Color::hex(0x27407A), Color::hex(0x5B2A6B), 8);
  const auto line =
      painter.layout(fmt::format("{} {}", thai_sample, lao_sample), {stage.width() / 13, Family::lyrics});
  const Rect box = stage.place(line.size(), Anchor::center);
  // Copies shifted by 4 in 24 directions merge into an even outline. They must come before the
  // coloured text, which would otherwise be covered.
  for (int i = 0; i < outline_copies; ++i)
    painter.text(box.min + Vec2::angled(full_turn * i / outline_copies) * 4, line, black);
  const float wipe_x = box.left() + box.width() * values.wipe;
  // The two clips meet at wipe_x, so a letter there is split between the colours. They are cut
  // from the whole stage and not from the text's box, so marks that reach above or below the box
  // still show.
  painter.clipped(stage.with_right(wipe_x)).text(box.min, line, values.color);
  painter.clipped(stage.with_left(wipe_x)).text(box.min, line, white);
  // Drawn after the line, so a move of the slider reaches the picture in the next frame. The arc
  // among the shapes follows the same value.
  slider(ui, values.wipe, 0, 1, {.label = "Wipe"});
}

}  // namespace

void painter_page(Ui& ui, Values& values) {
  card(ui, "Shapes", [&](Ui& inside) { shapes(inside, values); });
  card(ui, "A lyric line", [&](Ui& inside) { lyric_wipe(inside, values); });
}

}  // namespace zov::gallery
