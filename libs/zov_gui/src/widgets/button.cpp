/*
 * Measures, places and paints buttons and menu entries in draw_button, which button, selectable
 * and the combo box reach through marked_button. marked_button settles the id and the enabled
 * state first. draw_button then takes room, gets the response, and only after that asks look_of
 * for colours, since these depend on hover, hold and focus. A click also closes the menu the
 * button stands in, unless the button or the menu says to stay.
 */
#include <numbers>

#include "core/core.h"
#include "layout/nest.h"
#include "widgets/face.h"

namespace zov::gui {
namespace {

constexpr Vec2 small_padding{5, 0};
constexpr float shortcut_gap = 24;
constexpr float shortcut_size = 12;

// Later steps win: the style's look, then flat, then selected, then what the button itself sets. A
// selected button with its own fill keeps that fill but still gets the selection's text colour.
Look look_of(const Ui& ui, const Response& response, const Button& button, bool flat) {
  const Style& style = ui.style();
  Look look = ui.look(response);
  // Compares addresses, not colours, so another look with the same colours as idle still counts as
  // not resting.
  const bool resting = &ui.look(response) == &style.idle;
  // A fill set from outside has no hovered or held variant, so one is made by mixing in some of
  // the text colour.
  const auto shaded = [&](Color fill) {
    return resting ? fill : mix(fill, style.text, response.held() ? 0.16f : 0.08f);
  };
  if (flat) look.border = {};
  if (flat && resting) look.fill = transparent;
  if (button.selected) {
    look.fill = shaded(style.selection_fill);
    look.text = style.selection_text;
    if (!flat) look.border = style.selection_border;
  }
  if (button.fill) look.fill = shaded(*button.fill);
  look.border = button.stroke.value_or(response.has_focus() ? style.selection_border : look.border);
  look.text = button.color.value_or(look.text);
  look.radius = button.radius.value_or(look.radius);
  return look;
}

void close_menu_after_click(const Ui& ui) {
  const OpenMenu* menu = surface_of(ui.ctx()).menus.on_layer(ui.layer());
  if (menu && !menu->stay_open) ui.close_menu();
}

Response draw_button(Ui& ui, std::string_view text, const Button& button, Mark mark, Id id) {
  const Style& style = ui.style();
  const Painter& painter = ui.painter();
  const bool stretched = ui.flow().stretch;
  const bool is_entry = stretched && ui.is_in_menu();
  const Vec2 padding = button.small ? small_padding : style.button_padding;

  std::optional<TextLayout> shortcut;
  if (!button.shortcut.empty()) shortcut = painter.layout(button.shortcut, shortcut_size);
  // A shortcut 30 wide beside a chevron holds back 30 + 24 + 16 = 70 points.
  const float trailing =
      (shortcut ? shortcut->width() + shortcut_gap : 0) + (mark != Mark::none ? mark_width : 0);
  // With a width limit of 120, padding of 8 and a chevron, the caption has 120 - 16 - 16 = 88
  // points before it is elided. An infinite limit stays infinite here and leaves the text whole.
  const float text_room = button.max_width - 2 * padding.x - trailing;
  const TextLayout caption = painter.layout(text, button.font.value_or(style.font),
                                            std::isfinite(text_room) ? elided(text_room) : TextOptions{});

  // A stated height is met even when the text's line, which has room for stacked marks, asks for padding.
  const float padded = caption.height() + (button.min_size.y > 0 ? 0 : 2 * padding.y);
  const float least_height = button.min_size.y > 0 || button.small ? button.min_size.y : style.row_height;
  Vec2 size{std::max(caption.width() + trailing + 2 * padding.x, button.min_size.x),
            std::max(padded, least_height)};
  // Stretching only widens: the content's width remains the lower bound, and max_width caps what
  // is taken from the flow.
  if (stretched) size.x = std::max(size.x, std::min(ui.available_width(), button.max_width));
  const Response response = ui.interact(ui.take(size), id, button.sense);

  const Look look = look_of(ui, response, button, button.flat || is_entry);
  painter.box(response.rect.expand(look.grow), look.radius, look.fill, look.border);
  Rect inner = response.rect.shrink({padding.x, 0});
  if (mark != Mark::none) {
    paint_chevron(painter, inner.right_center() - Vec2{3, 0}, mark == Mark::points_down ? 1 : 0,
                  style.weak_text);
    inner.max.x -= mark_width;
  }
  if (shortcut) painter.text(inner.right_center(), Anchor::right_center, *shortcut, style.weak_text);
  // A centred caption would be centred in a rectangle that still includes the shortcut's room and
  // could run into it, so anything trailing moves the caption to the start.
  const Align align = button.align.value_or(is_entry || trailing > 0 ? Align::start : Align::center);
  const Anchor anchor = anchor_of(align, Align::center);
  painter.text(inner.at(anchor), anchor, caption, look.text);

  if (response.clicked() && !button.keep_menu_open) close_menu_after_click(ui);
  return response.tooltip(button.tooltip);
}

}  // namespace

// The condition must stay the same as is_entry in draw_button, or texts would no longer line up
// with the entries.
float entry_indent(const Ui& ui) {
  return ui.flow().stretch && ui.is_in_menu() ? ui.style().button_padding.x : 0;
}

void paint_chevron(const Painter& painter, Vec2 center, float turn, Color color) {
  const Vec2 ahead = Vec2::angled(turn * std::numbers::pi_v<float> / 2) * 2;
  const Vec2 aside{-2 * ahead.y, 2 * ahead.x};
  painter.polyline({center - ahead + aside, center + ahead, center - ahead - aside}, {1.5f, color});
}

Response marked_button(Ui& ui, std::string_view text, const Button& button, Mark mark, Id id) {
  if (!id) id = ui.next_id();
  if (button.enabled) return draw_button(ui, text, button, mark, id);
  // A copy, not a scope, so that the ids of later widgets do not depend on whether this one is enabled.
  Ui disabled = ui;
  disabled.disable();
  const Response response = draw_button(disabled, text, button, mark, id);
  // The room was taken in the copy. Without its flow handed back, the next widget would be laid
  // over this button.
  UiAccess::flow(ui) = disabled.flow();
  return response;
}

Response button(Ui& ui, std::string_view text, const Button& button) {
  return marked_button(ui, text, button, Mark::none);
}

Response selectable(Ui& ui, std::string_view text, bool selected, Button button) {
  button.selected = selected;
  button.flat = true;
  const Response response = marked_button(ui, text, button, Mark::none);
  // A long list opens at its current row.
  const OpenMenu* menu = surface_of(ui.ctx()).menus.on_layer(ui.layer());
  // Only a newly opened list scrolls; doing so on later frames would undo the user's own
  // scrolling.
  if (selected && menu && menu->is_new && menu->kind == MenuKind::list)
    ui.scroll_to(response.rect, Align::center);
  return response;
}

}  // namespace zov::gui
