/*
 * Builds the head of a view as one row: a dark square with the instrument's picture, then the
 * title and note stacked beside it by `card_text`.
 */
#include "full/gear/instrument_tile.h"

#include "ui/style/style.h"
#include "ui/widgets/instrument_icons.h"
#include "zov_gui/widgets.h"
#include "zov_i18n/tr.h"

namespace zov::player::ui {

void gear::card_text(gui::Ui& ui, std::string_view title, std::string_view note) {
  // The column keeps the note under the title even when the caller's own layout is a row, as in
  // `icon_button`.
  ui.column([&](gui::Ui& block) {
    block.space(10);
    gui::label(block, title, 17, palette().text);
    if (!note.empty()) gui::label(block, note, 12, palette().dim);
  });
}

void style::icon_button(gui::Ui& ui, std::string_view icon, std::string_view title,
                        std::string_view subtitle) {
  constexpr float side = 72;
  // Leaves a border of 3 points of backdrop on each side of the 72-point tile.
  constexpr float picture = 66;
  ui.row([&](gui::Ui& row) {
    const gui::Response tile = row.allocate({side, side}, gui::Sense::hover);
    row.painter().fill(tile.rect, 6, gui::black.with_alpha(70));
    if (const auto& texture = load_instrument_icons(row.ctx())[icon]) {
      row.painter().image(texture, gui::Rect::centered(tile.rect.center(), {picture, picture}));
    }
    tile.tooltip(tr("เครื่องดนตรีของช่องนี้"));
    gear::card_text(row, title, subtitle);
  });
}

}  // namespace zov::player::ui
