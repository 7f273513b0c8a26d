/*
 * Gives the lite screens one look and remembers which page is open. Colours are asked of the
 * current palette on each call, with a fixed fallback for each, and the buttons and headings draw
 * with them. The open page is stored in the GUI context, not in a variable here, so code that
 * holds the context can read or change it.
 */
#include "lite/widgets.h"

#include "ui/style/style.h"
#include "zov_gui/widgets.h"
#include "zov_i18n/tr.h"

namespace zov::player::lite {
namespace {

// A colour that is not visible counts as unset, so a skin can't make lite text or borders vanish
// that way.
gui::Color or_default(gui::Color color, gui::Color fallback) {
  return color.is_visible() ? color : fallback;
}

}  // namespace

namespace look {

gui::Color text() {
  return or_default(ui::palette().text, gui::Color::rgb(236, 238, 241));
}
gui::Color dim() {
  return or_default(ui::palette().dim, gui::Color::rgb(164, 176, 220));
}
gui::Color raised() {
  return or_default(ui::palette().raised, gui::Color::rgb(22, 27, 51));
}
gui::Color line() {
  return or_default(ui::palette().line, gui::Color::rgb(47, 69, 168));
}
gui::Color highlight() {
  return or_default(ui::palette().accent, gui::Color::rgb(74, 116, 255));
}
gui::Color sung() {
  return or_default(ui::palette().sung, gui::Color::rgb(255, 176, 59));
}
gui::Color danger() {
  return or_default(ui::palette().danger, gui::Color::rgb(255, 93, 115));
}

}  // namespace look

// At a scale of 0.75 the label goes from 22 to 16.5 and the least width from 104 to 78, while the
// least height stays 64.
bool lite_big_button(gui::Ui& ui, std::string_view thai_label, std::string_view thai_hover, bool selected,
                     bool enabled, float scale) {
  const gui::Button button{.font = gui::bold(look::big_label_size * scale),
                           .color = selected ? look::chosen_text : look::text(),
                           .fill = selected ? look::chosen_fill : look::raised(),
                           .stroke = gui::Stroke{look::border_width, look::highlight()},
                           .radius = look::big_radius,
                           .min_size = {look::big_min_size.x * scale, look::big_min_size.y},
                           .tooltip = tr(thai_hover),
                           .enabled = enabled};
  return gui::button(ui, tr(thai_label), button).clicked();
}

bool lite_list_button(gui::Ui& ui, std::string_view label, std::string_view thai_hover) {
  const gui::Button button{.font = gui::Font(look::list_label_size),
                           .color = look::text(),
                           .stroke = gui::Stroke{look::border_width, look::highlight()},
                           .radius = look::list_radius,
                           .min_size = look::list_min_size,
                           .tooltip = tr(thai_hover)};
  return gui::button(ui, label, button).clicked();
}

void lite_heading(gui::Ui& ui, std::string_view thai) {
  ui.space(8);
  gui::label(ui, tr(thai), gui::bold(30), look::text());
  ui.space(6);
}

LitePage lite_page_open(gui::Context& ctx) {
  const LitePage* page = kept::page.find(ctx);
  // Nothing is stored until a page is first set, so the lookup may give null.
  return page ? *page : LitePage::stage;
}

void lite_page_open(gui::Context& ctx, LitePage page) {
  kept::page.set(ctx, page);
}

}  // namespace zov::player::lite
