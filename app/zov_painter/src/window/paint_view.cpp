/*
 * Draws the lyrics as coloured pieces and turns a mouse drag over them into painted times. The
 * piece index g runs on across lines and matches the index into piece_times. With preview set, the
 * colours follow the song and the mouse changes nothing; otherwise they show what has been painted
 * so far.
 */
#include "window/painter_app.h"
#include "zov_toolshell/style.h"

namespace zov::painter {
namespace {

namespace color = toolshell::color;

constexpr float piece_size = 24;
constexpr std::size_t drag_reach = 3;  // pieces beyond the next one that a drag may paint
constexpr float below_view = 4 + 60;   // points: the card's edge and the Back and Next row under it

std::size_t sung_count(const Painting& painting, Moment moment, bool preview) {
  if (!preview || painting.painted() == 0) return painting.painted();
  // Counts the times up to now and stops at the first later one, so it relies on ascending times:
  // 1000, 1400 and 2000 at 1500 ms give 2.
  std::size_t sung = 0;
  while (sung < painting.painted() && painting.piece_times[sung] <= moment.now) ++sung;
  return sung;
}

gui::Color piece_color(std::size_t g, std::size_t sung, std::size_t next, bool preview) {
  if (g < sung) return color::green;
  if (!preview && g == next) return color::orange;
  return color::text;
}

void lines(gui::Ui& ui, PainterApp& app, bool preview) {
  const std::vector<PieceLine> copy = app.painting.lines;
  const Moment moment = app.moment();
  const std::size_t next = app.painting.painted();
  const std::size_t sung = sung_count(app.painting, moment, preview);
  std::optional<std::size_t> paint_to;
  std::size_t g = 0;
  for (const auto& line : copy) {
    ui.row({.wrap = true, .spacing = 0}, [&](gui::Ui& row) {
      for (const auto& piece : line) {
        const gui::Response response = gui::label(row, piece,
                                                  {.font = piece_size,
                                                   .color = piece_color(g, sung, next, preview),
                                                   .sense = gui::Sense::click_and_drag});
        if (!preview) {
          // The flag outlasts this piece, so the drag can go on over its neighbours.
          // PainterApp::ui clears it once the button is up.
          if (response.pressed()) app.drag_painting = true;
          const bool over = row.contains_pointer(response.rect);
          // With next at 5, pieces 5 to 8 react. Painted pieces and those further ahead are
          // ignored, so a stray move can't paint far into the song.
          if (app.drag_painting && !app.painting.tap_mode && moment.playing && over && g >= next &&
              g <= next + drag_reach) {
            paint_to = g;
          }
          // Scrolls once for each new next piece; without the remembered index, it would pull the
          // view back on every frame.
          if (g == next && moment.playing && g != app.last_scrolled_piece) {
            row.scroll_to(response.rect, gui::Align::center);
            app.last_scrolled_piece = g;
          }
        }
        ++g;
      }
    });
  }
  // Painting waits until all pieces are drawn, so next and the colours hold for the whole frame.
  if (paint_to) paint_up_to(app.painting, *paint_to, moment);
}

}  // namespace

void paint_view(gui::Ui& ui, PainterApp& app, bool preview) {
  // The preview's caller supplies the scroll area.
  if (preview) return lines(ui, app, true);
  gui::scroll_area(ui, "paint", {.max_height = ui.available_height() - below_view},
                   [&](gui::Ui& inside) { lines(inside, app, false); });
}

}  // namespace zov::painter
