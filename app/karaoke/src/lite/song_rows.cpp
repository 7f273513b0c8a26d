/*
 * Lays out one song per row for the search and queue pages, with the buttons first and the title
 * lines after them. Rows only report which button was clicked; the calling page decides what that
 * does.
 */
#include "lite/song_rows.h"

#include "library/song_files.h"
#include "lite/widgets.h"
#include "zov_gui/widgets.h"
#include "zov_i18n/tr.h"

namespace zov::player::lite {
namespace {

constexpr gui::Color stem_song_title = gui::Color::rgb(255, 170, 60);

void title_lines(gui::Ui& ui, const songdb::Song& song, std::string second_line) {
  ui.column([&](gui::Ui& lines) {
    gui::label(lines, song_display_title(song),
               {.font = gui::Font(22),
                .color = song.is_stem_song() ? stem_song_title : look::text(),
                .overflow = gui::Overflow::elide});
    // Both lines are cut short rather than wrapped, so a long title doesn't make its row taller.
    gui::label(lines, second_line,
               {.font = gui::Font(16), .color = look::dim(), .overflow = gui::Overflow::elide});
  });
}

}  // namespace

bool search_row(gui::Ui& ui, const songdb::Song& song) {
  bool clicked = false;
  ui.row([&](gui::Ui& row) {
    // The label is translated here because `lite_list_button` shows it as given; the hover text
    // goes in untranslated because the button translates it.
    clicked = lite_list_button(row, tr("เลือกเพลงนี้"), "ใส่เพลงนี้ในคิว (ถ้าไม่มีเพลงเล่นอยู่จะเริ่มร้องทันที)");
    title_lines(row, song, song.artist + "  " + song.id);
  });
  return clicked;
}

QueueRowClick queue_row(gui::Ui& ui, const songdb::Song& song, std::size_t place) {
  QueueRowClick clicked = QueueRowClick::none;
  ui.row([&](gui::Ui& row) {
    // The first song, at place 0, is shown as "1.".
    gui::label(row, fmt::format("{}.", place + 1), gui::Font(22), look::sung());
    if (lite_list_button(row, tr("ร้องเลย"), "เอาเพลงนี้ขึ้นมาร้องทันที")) clicked = QueueRowClick::sing_now;
    if (lite_list_button(row, tr("เอาออก"), "เอาเพลงนี้ออกจากคิว")) clicked = QueueRowClick::remove;
    title_lines(row, song, song.artist);
  });
  return clicked;
}

}  // namespace zov::player::lite
