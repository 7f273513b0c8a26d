/*
 * Draws the effect chooser of a master slot by passing one fixed list of picks from the catalogue
 * through a combo box that writes the clicked pick straight into the caller's variable.
 */
#include "ui/effects/fx_kind_combo.h"

#include "ui/kit.h"

namespace zov::player::ui::effects {
namespace {

constexpr float least_list_width = 220;
constexpr float most_list_height = 360;

}  // namespace

// The list is built at the first call and kept static, since the returned span only refers to it.
std::span<const gear::InsertPick> master_kind_picks() {
  // The master bus carries no instrument: no amp, cabinet or pedal, nor what is made for drums.
  static const auto picks = gear::flat_insert_picks(gear::InsertFamily::none);
  return picks;
}

void fx_kind_list(gui::Ui& ui, gear::InsertPick& kind) {
  ui.set_min_width(least_list_width);
  for (const gear::InsertPick& pick : master_kind_picks()) {
    const std::string_view label = pick ? tr(gear::insert_label(*pick)) : tr(gear::empty_pick_label);
    gui::choice(ui, label, kind, pick);
  }
}

bool fx_kind_combo(gui::Ui& ui, std::size_t slot, std::string_view text, float width,
                   gear::InsertPick& kind) {
  // The list writes into `kind` while it is drawn, so the old pick is saved first. Clicking the
  // entry already chosen returns false.
  const gear::InsertPick before = kind;
  gui::combo_box(
      ui, gui::Id("fx-kind").with(slot), text,
      {.width = width, .max_height = most_list_height, .color = kind ? palette().text : palette().dim},
      [&](gui::Ui& list) { fx_kind_list(list, kind); });
  return kind != before;
}

}  // namespace zov::player::ui::effects
