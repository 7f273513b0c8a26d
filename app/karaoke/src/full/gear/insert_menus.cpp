/*
 * Draws the pick lists as selectable rows, where the row equal to `pick` is shown as chosen and a
 * click overwrites `pick`. One list is grouped under headings with hover texts; the two flat ones
 * share a single loop and differ only in the look of the empty entry.
 */
#include "full/gear/insert_menus.h"

#include "ui/style/style.h"
#include "zov_gui/widgets.h"
#include "zov_i18n/tr.h"

namespace zov::player::ui::stripdetail {

void insert_kind_menu(gui::Ui& ui, std::uint8_t& pick, player::gear::InsertFamily family) {
  for (const player::gear::InsertGroup& group : player::gear::grouped_insert_picks(family)) {
    if (!group.heading.empty()) {
      gui::separator(ui);
      gui::label(ui, tr(group.heading), 11, palette().dim);
    }
    for (const player::gear::InsertPick& entry : group.picks) {
      // An entry without a kind has to be finished here, because the lines below dereference it
      // for its number, label and hint.
      if (!entry) {
        const gui::Button look{.color = palette().dim};
        gui::choose_on_click(gui::selectable(ui, tr(player::gear::empty_pick_label), pick == no_insert, look),
                             pick, no_insert);
        continue;
      }
      const auto value = static_cast<std::uint8_t>(*entry);
      gui::choose_on_click(gui::selectable(ui, player::gear::insert_label(*entry), pick == value), pick,
                           value)
          .tooltip(tr(player::gear::insert_hint(*entry)));
    }
  }
}

namespace {

void flat_menu(gui::Ui& ui, std::uint8_t& pick, player::gear::InsertFamily family, gui::Button empty_look) {
  for (const player::gear::InsertPick& entry : player::gear::flat_insert_picks(family)) {
    // Kinds and the empty entry share one byte, so no kind may be numbered 255: it could not be
    // told from `no_insert`.
    const std::uint8_t value = entry ? static_cast<std::uint8_t>(*entry) : no_insert;
    const std::string_view text =
        entry ? player::gear::insert_label(*entry) : tr(player::gear::empty_pick_label);
    gui::choose_on_click(gui::selectable(ui, text, pick == value, entry ? gui::Button{} : empty_look), pick,
                         value);
  }
}

}  // namespace

// The default button look makes the empty entry appear like the other rows.
void insert_kind_menu_flat(gui::Ui& ui, std::uint8_t& pick, player::gear::InsertFamily family) {
  flat_menu(ui, pick, family, {});
}

void stem_fx_kind_menu(gui::Ui& ui, std::uint8_t& pick, player::gear::InsertFamily family) {
  flat_menu(ui, pick, family, {.color = palette().dim});
}

}  // namespace zov::player::ui::stripdetail
