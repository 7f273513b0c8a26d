/*
 * Draws a converter's page as one scrolling column and acts on its run button. page_column puts
 * the header, the converter's own cards, the button and the two run cards below each other, and
 * reports a click through a flag. draw_converter_page looks at that flag after the panel is
 * complete and only then changes the batch. path_field and pick_button share one button size, so
 * that a row of them fits together.
 */
#include "zov_toolshell/converter_page.h"

#include "window/run_cards.h"
#include "zov_gui/text_field.h"

namespace zov::toolshell {
namespace {

constexpr float widest_page = 1000;
// Sending a message only queues it, so this timer brings the frames in which a run's progress
// shows even when the run asks for no repaint and the user does nothing.
constexpr double progress_interval = 0.15;  // seconds
// path_field reserves this width for each button, so a caption that needs more would push the row
// past its edge.
constexpr gui::Vec2 pick_button_size{150, 32};

void logo(gui::Ui& row) {
  const gui::Rect square = row.take({54, 54});
  row.painter().fill(square, 14, color::orange);
  row.painter().text(square.center(), gui::Anchor::center, icon::file_music, 26, color::on_accent);
}

void header(gui::Ui& row, const PageTexts& texts) {
  // The badge is measured before anything is drawn, because the title column must leave room for
  // it.
  const gui::TextLayout badge_text = row.painter().layout(texts.badge, gui::bold(12.5f));
  const gui::Vec2 badge_size = badge_text.size() + gui::Margin{14, 6}.sum();

  logo(row);
  row.space(6);
  // With 900 left in the row, a badge 120 wide and a spacing of 8, the column gets 772 and the
  // badge ends at the row's edge.
  row.column({.width = row.available_width() - badge_size.x - row.spacing().x, .spacing = 0},
             [&](gui::Ui& column) {
               column.space(2);
               gui::label(column, texts.title, gui::bold(24), color::text);
               muted_label(column, texts.subtitle);
             });

  const gui::Rect badge = row.allocate(badge_size).tooltip(texts.badge_tooltip).rect;
  row.painter().box(badge, 16, color::blue.faded(36.0f / 255), {1, color::blue});
  row.painter().text(badge.center(), gui::Anchor::center, badge_text, color::blue);
}

gui::Color run_button_fill(const Batch& batch, bool hovered) {
  // Asked first, because a batch that is stopping still counts as running and would otherwise stay
  // red.
  if (batch.is_stopping()) return color::control;
  if (batch.is_running()) return color::red;
  return hovered ? color::light_orange : color::orange;
}

bool run_button(gui::Ui& ui, const Batch& batch, const PageTexts& texts) {
  const bool running = batch.is_running();
  const gui::Response response = ui.allocate({ui.available_width(), 54}, gui::Sense::click)
                                     .tooltip(running ? texts.stop_tooltip : texts.start_tooltip);
  ui.painter().fill(response.rect, 14, run_button_fill(batch, response.hovered()));
  ui.painter().text(response.rect.center(), gui::Anchor::center,
                    running ? with_icon(icon::stop, "หยุด") : with_icon(icon::play, texts.start),
                    gui::bold(17), color::on_accent);
  // While the run is stopping, the test ends at its first half: the button shows no hand and a
  // second click does nothing.
  return !batch.is_stopping() && response.cursor(gui::Cursor::pointing_hand).clicked();
}

// A click on the run button is only noted here, so that the whole page of this frame shows one state.
void page_column(gui::Ui& ui, const ConverterPage& page, bool& run_clicked) {
  // In a wide window the column stops growing here, and in a narrow one it takes what there is.
  ui.set_max_width(std::min(ui.available_width(), widest_page));
  ui.row([&](gui::Ui& row) { header(row, page.texts); });
  ui.space(14);
  page.cards(ui);
  ui.space(14);
  run_clicked = run_button(ui, page.batch, page.texts);
  ui.space(12);
  progress_card(ui, page);
  ui.space(12);
  report_card(ui, page);
}

}  // namespace

void draw_converter_page(gui::Ui& root, const ConverterPage& page) {
  if (page.batch.is_running()) root.ctx().request_repaint(progress_interval);
  bool run_clicked = false;
  root.central_panel({.fill = color::page}, [&](gui::Ui& panel) {
    gui::scroll_area(panel, "page", {.fill_height = true}, [&](gui::Ui& sheet) {
      sheet.frame({.padding = {24, 20}}, [&](gui::Ui& column) { page_column(column, page, run_clicked); });
    });
  });
  if (!run_clicked) return;
  // Stopping returns at once, and the run goes on until it heeds the request.
  page.batch.is_running() ? page.batch.stop() : page.start();
  // The frame just drawn still shows the state before the click, so another is wanted without
  // waiting for input.
  root.ctx().request_repaint();
}

gui::Response path_field(gui::Ui& row, std::string& path, std::string_view placeholder, int buttons) {
  constexpr float least_width = 120;
  // A spacing before each button, so that the last one ends at the row's edge, under the cards' other edges.
  const float reserved = static_cast<float>(buttons) * (pick_button_size.x + row.spacing().x);
  // Two buttons with a spacing of 8 reserve 2 * (150 + 8) = 316, which leaves 384 of a row of 700.
  // In a row of 400 only 84 would be left, so the least width of 120 applies.
  return gui::text_field(
      row, path, {.hint = placeholder, .width = std::max(row.available_width() - reserved, least_width)});
}

bool pick_button(gui::Ui& row, Picks what, std::string_view tooltip, bool enabled) {
  const auto caption = what == Picks::folder ? with_icon(icon::folder_open, "เลือกโฟลเดอร์…")
                                             : with_icon(icon::file_music, "เลือกไฟล์…");
  return gui::button(row, caption, {.min_size = pick_button_size, .tooltip = tooltip, .enabled = enabled})
      .clicked();
}

std::optional<std::string> dropped_path(gui::Context& ctx) {
  for (const auto& path : ctx.input().dropped_files) {
    // Entries without a path are passed over, and paths after the first usable one are ignored.
    if (!path.empty()) return path;
  }
  return std::nullopt;
}

}  // namespace zov::toolshell
