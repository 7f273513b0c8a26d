// The check box, the collapsing header and the combo box.
#include <cmath>

#include "containers/menu.h"
#include "widgets/face.h"

namespace zov::gui {
namespace {

constexpr float box_side = 17;
constexpr float box_radius = 4;
constexpr float caption_gap = 7;

// The state of a collapsing header as ui.memory() keeps it between frames.
struct Unfolded {
  bool value;
};

// Takes room for a square with a text beside it, and paints the text.
Response square_and_caption(Ui& ui, std::string_view text, std::optional<Font> font,
                            std::optional<Color> color) {
  const Style& style = ui.style();
  // The text starts 17 + 7 = 24 points after the indent; without a text the gap is dropped too.
  const float lead = entry_indent(ui) + box_side + (text.empty() ? 0 : caption_gap);
  const TextOptions options =
      ui.flow().is_row() ? TextOptions{} : wrapped(std::max(ui.wrap_width() - lead, 40.0f));
  const TextLayout caption = ui.painter().layout(text, font.value_or(style.font), options);
  const Response response =
      ui.allocate({lead + caption.width() + entry_indent(ui), std::max(caption.height(), style.row_height)},
                  Sense::click);
  ui.painter().text(response.rect.left_center() + Vec2{lead, 0}, Anchor::left_center, caption,
                    color.value_or(style.text));
  return response;
}

// Finds the square again from the response alone, so its indent must match the one
// square_and_caption put into the lead.
Rect square_of(const Ui& ui, const Response& response) {
  return response.rect.shrink({entry_indent(ui), 0}).place(Vec2::splat(box_side), Anchor::left_center);
}

void paint_tick(const Painter& painter, Rect box, Color under) {
  // A weighted brightness, with weights adding up to 8, against a threshold of 165. For (40, 120,
  // 250) the sum is 80 + 600 + 250 = 930, below 1320, so the tick is white.
  const bool is_bright = 2 * under.r + 5 * under.g + under.b > 8 * 165;
  painter.polyline({box.at({0.25f, 0.52f}), box.at({0.43f, 0.7f}), box.at({0.76f, 0.32f})},
                   {1.8f, is_bright ? black : white});
}

}  // namespace

Response checkbox(Ui& ui, std::string_view text, bool& checked, const Label& label) {
  Response response = square_and_caption(ui, text, label.font, label.color);
  // Flips before painting, so the new state shows in the same frame.
  if (response.clicked()) {
    checked = !checked;
    response.mark_changed();
  }
  const Style& style = ui.style();
  const Rect box = square_of(ui, response);
  const float radius = std::min(box_radius, style.idle.radius);
  if (checked) {
    ui.painter().fill(box, radius, mix(style.accent, white, response.hovered() ? 0.12f : 0));
    // The tick is judged against the plain accent, not the lightened fill, so it keeps its colour
    // while hovered.
    paint_tick(ui.painter(), box, style.accent);
  } else {
    const Color edge = response.hovered() ? style.accent : style.weak_text.faded(0.7f);
    ui.painter().box(box, radius, style.field_fill, {1, edge});
  }
  return response;
}

Response collapsing(Ui& ui, std::string_view title, const Collapsing& collapsing, Body body) {
  // Without a name the title makes the id, and a title that changes then loses the remembered
  // state.
  const Id name = collapsing.name ? collapsing.name : Id(title);
  const Id id = ui.id(name);
  Response header = square_and_caption(ui, title, collapsing.font, collapsing.color);
  // open_at_first counts only while memory holds nothing for this id.
  bool open = ui.memory().get(id, Unfolded{collapsing.open_at_first}).value;
  if (header.clicked()) {
    open = ui.memory().set(id, Unfolded{!open}).value;
    header.mark_changed();
  }
  paint_chevron(ui.painter(), square_of(ui, header).center(), ui.ctx().animate_bool(id, open),
                header.hovered() ? ui.style().accent : ui.style().weak_text);
  // The body runs only while open, inside a scope of the header's name. Its left padding equals
  // the caption's lead, so the contents start below the title's text.
  if (open)
    ui.scope(name, [&](Ui& inner) { inner.frame({.padding = {box_side + caption_gap, 0, 0, 0}}, body); });
  return header.cursor(Cursor::pointing_hand);
}

Response combo_box(Ui& ui, Id name, std::string_view text, const Combo& combo, Body rows) {
  // A given width is both the least and the greatest, so a long text is elided. Otherwise the
  // button starts at the style's width and grows with its text.
  const bool exact = combo.width > 0;
  const Button face{.font = combo.font,
                    .color = combo.color,
                    .min_size = {exact ? combo.width : ui.style().combo_width, 0},
                    .max_width = exact ? combo.width : infinity,
                    .keep_menu_open = true};
  // The id comes from the name, not from the order of widgets, and the menu hangs on this
  // response.
  const Response response = marked_button(ui, text, face, Mark::points_down, ui.id(name));
  if (response.clicked()) open_menu(response, MenuKind::list);
  const Menu list{
      .min_width = response.rect.width(), .max_height = combo.max_height, .stay_open = combo.stay_open};
  show_menu(response, MenuKind::list, list, rows);
  return response;
}

// Adds up the same parts as draw_button, so that the text fits unelided. A text of 61.3 with
// padding of 8 needs 61.3 + 16 + 16 = 93.3, rounded up to 94, which leaves 62 for the text.
float combo_width_for(const Ui& ui, std::string_view text, std::optional<Font> font) {
  const Style& style = ui.style();
  return std::ceil(ui.painter().measure(text, font.value_or(style.font)).x + 2 * style.button_padding.x +
                   mark_width);
}

}  // namespace zov::gui
