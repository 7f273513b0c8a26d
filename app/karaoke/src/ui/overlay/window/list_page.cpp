#include "ui/overlay/window/list_page.h"

#include <utility>

#include "search/selection.h"
#include "ui/kit.h"
#include "ui/overlay/window/chrome.h"
#include "zov_gui/text_field.h"

namespace zov::player::ui {
namespace {

constexpr float search_row_height = 54;
constexpr float empty_list_height = 88;

int rows_moved(gui::Input& input, int page_step) {
  if (input.consume(gui::Key::down)) return 1;
  if (input.consume(gui::Key::up)) return -1;
  if (input.consume(gui::Key::page_down)) return page_step;
  return input.consume(gui::Key::page_up) ? -page_step : 0;
}

void search_row(gui::Ui& ui, ListPage& page, OverlayState& state) {
  const ListLook look = page.look();
  const gui::Id field = ui.id("overlay-query");
  if (!ui.ctx().focused()) ui.ctx().request_focus(field);  // so that typing always lands in the query

  ui.place(take_band(ui, search_row_height).shrink({18, 0}), {.spacing = 12}, [&](gui::Ui& row) {
    gui::label(row, look.icon, 18, palette().dim);
    page.before_field(row);
    const gui::Response typed = gui::text_field(row, state.query,
                                                {.id = field,
                                                 .hint = tr(look.placeholder),
                                                 .width = gui::infinity,
                                                 .font = 18,
                                                 .color = palette().text,
                                                 .framed = false});
    if (typed.changed()) row.ctx().request_repaint();  // the list is that of the query before
  });
}

CommandOutcome result_row(gui::Ui& ui, ListPage& page, OverlayState& state, std::size_t row) {
  gui::Context& ctx = ui.ctx();
  const gui::Response response = ui.allocate(ui.available_size(), gui::Sense::click);
  const bool pointer_moved = ui.input().pointer.delta != gui::Vec2{};
  if (response.clicked() || response.secondary_clicked() || (response.hovered() && pointer_moved)) {
    if (std::exchange(state.selection, row) != row) ctx.request_repaint();
  }

  const bool selected = row == state.selection;
  const gui::Rect face = response.rect.shrink({8, 2});
  if (selected) ui.painter().fill(face, palette().raised);
  page.paint_row(ui.painter(), face.shrink({10, 0}), row, selected);

  if (response.clicked()) return page.pick(ctx, row, ui.input().pointer.primary.modifiers.shift);
  CommandOutcome outcome = CommandOutcome::stay;
  if (page.has_row_menu()) response.context_menu([&](gui::Ui& menu) { outcome = page.row_menu(menu, row); });
  return outcome;
}

CommandOutcome result_rows(gui::Ui& ui, ListPage& page, OverlayState& state, float max_height) {
  gui::Rows rows{.count = page.count(),
                 .height = page.look().row_height,
                 .gap = 0,
                 .scroll = {.max_height = max_height, .floating_bars = true}};
  if (std::exchange(state.follow_selection, false)) rows.reveal = state.selection;

  CommandOutcome outcome = CommandOutcome::stay;
  gui::scroll_rows(ui, "overlay-list", rows, [&](gui::Ui& cell, std::size_t row) {
    const CommandOutcome of_row = result_row(cell, page, state, row);
    if (of_row != CommandOutcome::stay) outcome = of_row;
  });
  return outcome;
}

}  // namespace

CommandOutcome list_keys(gui::Context& ctx, ListPage& page, OverlayState& state) {
  gui::Input& input = ctx.input();
  state.selection = held_within(state.selection, page.count());
  if (page.count() > 0) page.take_keys(input);

  if (const int moved = rows_moved(input, page.look().page_step); moved != 0) {
    const std::ptrdiff_t row =
        std::max<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(state.selection) + moved, 0);
    state.select(held_within(static_cast<std::size_t>(row), page.count()));
  }
  const bool shifted = input.consume(gui::Key::enter, gui::shift);
  const bool picked = shifted || input.consume(gui::Key::enter);
  if (!picked || state.selection >= page.count()) return CommandOutcome::stay;
  return page.pick(ctx, state.selection, shifted);
}

CommandOutcome list_body(gui::Ui& ui, ListPage& page, OverlayState& state, float max_list_height) {
  search_row(ui, page, state);
  page.above_list(ui);
  if (page.count() > 0) return result_rows(ui, page, state, max_list_height);

  const gui::Rect room = ui.take({ui.available_width(), empty_list_height}).shrink({18, 0});
  ui.painter().text(room.center(), gui::Anchor::center, page.empty_text(), 14, palette().dim,
                    gui::elided(room.width()));
  return CommandOutcome::stay;
}

}  // namespace zov::player::ui
