/*
 * Builds menu rows out of the gui kit's buttons, submenus and painted text. The Thai label serves
 * twice: translated it is the text shown, and untranslated it is the key the help is looked up by,
 * so callers must not translate it first. A toggle is a plain entry whose tick comes from a flag,
 * and a heading only takes room and paints, with no click to report.
 */
#include "ui/menus/menu_item.h"

#include "ui/kit.h"
#include "ui/menus/menu_help.h"

namespace zov::player::ui {
namespace {

constexpr gui::Vec2 least_entry_size{230, 26};
constexpr float widest_entry = 470;  // a song's title can be of any length
constexpr float submenu_width = 250;

std::string entry_text(std::string_view icon, std::string_view label) {
  return fmt::format("{}   {}", icon, tr(label));
}

}  // namespace

bool menu_item(gui::Ui& menu, std::string_view icon, std::string_view label, const MenuItem& item) {
  return gui::button(menu, entry_text(item.checked ? icon::check : icon, label),
                     {.min_size = least_entry_size,
                      .max_width = widest_entry,
                      .shortcut = key_text(item.shortcut),
                      .tooltip = tr(menu_help(label)),
                      .enabled = item.enabled,
                      .keep_menu_open = item.keep_open})
      .clicked();
}

bool menu_toggle(gui::Ui& menu, std::string_view icon, std::string_view label, bool& on) {
  const bool clicked = menu_item(menu, icon, label, {.checked = on, .keep_open = true});
  // The entry is already drawn with the old value here, so the tick changes on the next frame.
  if (clicked) on = !on;
  return clicked;
}

gui::Response menu_submenu(gui::Ui& menu, std::string_view icon, std::string_view label, gui::Body entries) {
  return gui::submenu(menu, entry_text(icon, label), {.min_width = submenu_width}, entries);
}

void menu_heading(gui::Ui& menu, std::string_view text) {
  const float indent = menu.style().button_padding.x;
  // The indent taken off both sides here is added back when the room is taken, so a heading is at
  // most as wide as the widest entry: with an indent of 8 the text is cut at 454 and the row takes
  // 470.
  const gui::TextLayout heading = menu.painter().layout(tr(text), 11, gui::elided(widest_entry - 2 * indent));
  menu.space(2);
  const gui::Rect rect = menu.take(heading.size() + gui::Vec2{2 * indent, 0});
  menu.painter().text(rect.center(), gui::Anchor::center, heading, palette().dim);
}

}  // namespace zov::player::ui
