// The stock widgets and containers.
#include "pages.h"
#include "zov_gui/color_picker.h"

namespace zov::gallery {
namespace {

using namespace gui;

constexpr std::string_view parts[] = {"ชาย", "หญิง", "ร้องคู่"};
// Values::room is an index into this list, and Values::part one into the list above.
constexpr std::string_view rooms[] = {"ห้องเล็ก", "ห้องประชุม", "กลางแจ้ง"};

// Shared by the Menu button and the rows of the long list. It isn't told which row opened it, and
// the results of its buttons are dropped; the volume slider is the one item that changes a value.
void song_menu(Ui& menu, Values& values) {
  button(menu, fmt::format("{}  เล่นเลย", icon::play), {.shortcut = "Enter"});
  button(menu, fmt::format("{}  เพิ่มเข้าคิว", icon::list_plus));
  // Staying open lets the user go on adjusting the slider, where a plain item would close the
  // menu.
  submenu(menu, fmt::format("{}  ระดับเสียง", icon::volume), {.stay_open = true},
          [&](Ui& sub) { slider(sub, values.volume, 0, 1); });
  separator(menu);
  button(menu, fmt::format("{}  ลบ", icon::trash), {.enabled = false});
}

void buttons(Ui& ui, Values& values) {
  ui.wrapping_row([&](Ui& row) {
    button(row, fmt::format("{}  เล่น", icon::play), {.tooltip = "เล่นเพลงที่เลือก"});
    button(row, "Menu").menu([&](Ui& menu) { song_menu(menu, values); });
    // Just raises the flag; widgets_page draws the window itself, outside the columns.
    if (button(row, "Window").clicked()) values.window_open = true;
    button(row, "Flat", {.flat = true});
    button(row, "Disabled", {.tooltip = "Tooltips show here too", .enabled = false});
  });
  ui.row([&](Ui& row) {
    for (int i = 0; i < std::ssize(parts); ++i) choice(row, parts[i], values.part, i);
    separator(row);
    checkbox(row, "ทำนอง", values.melody);
    checkbox(row, "คอร์ด", values.chords);
  });
}

void numbers(Ui& ui, Values& values) {
  // Keeps each setting to one grid row of two cells, the name and then its control, so that the
  // columns line up.
  const auto setting = [](Ui& grid, std::string_view name, Body control) {
    grid.row([&](Ui& row) {
      label(row, name);
      control(row);
    });
  };
  ui.grid({.min_column_width = 80}, [&](Ui& grid) {
    setting(grid, "ระดับเสียง", [&](Ui& cell) { slider(cell, values.volume, 0, 1, {.step = 0.05}); });
    setting(grid, "ความถี่", [&](Ui& cell) {
      slider(cell, values.cutoff, 20, 20000, {.logarithmic = true, .decimals = 0, .suffix = " Hz"});
    });
    setting(grid, "คีย์", [&](Ui& cell) { drag_value(cell, values.key, -12, 12); });
    setting(grid, "ห้อง", [&](Ui& cell) {
      // The closed box shows the current room, read before a choice in the list can change it.
      combo_box(cell, "room", rooms[values.room], [&](Ui& list) {
        for (int i = 0; i < std::ssize(rooms); ++i) choice(list, rooms[i], values.room, i);
      });
    });
    setting(grid, "สี", [&](Ui& cell) { color_button(cell, values.color); });
  });
}

void fields(Ui& ui, Values& values) {
  text_field(ui, values.search, {.hint = fmt::format("{}  ค้นหาเพลง…", icon::search), .width = infinity});
  text_field(ui, values.title, {.width = infinity});
  text_area(ui, values.note, 4, {.width = infinity});
}

void progress(Ui& ui, Values& values) {
  // The bar borrows the volume as its progress, so it follows the sliders: 0.7 reads "70 %".
  progress_bar(ui, values.volume, {.text = fmt::format("{:.0f} %", values.volume * 100)});
  ui.row([&](Ui& row) {
    checkbox(row, "กำลังโหลด", values.busy);
    // Comes after its checkbox, so the spinner appears in the same frame as the click.
    if (values.busy) spinner(row);
  });
  collapsing(ui, "รายละเอียด", {.open_at_first = true}, [](Ui& body) {
    weak_label(body, "ข้อความภาษาไทยไม่มีช่องว่างระหว่างคำจึงต้องตัดบรรทัดตามพจนานุกรมเพื่อไม่ให้คำขาดกลางคำ");
  });
}

void long_list(Ui& ui, Values& values) {
  // Rows all have the same height, so their places follow from the index alone. The limit of 306
  // fits eleven rows exactly: 11 * 26 + 10 * 2.
  scroll_rows(
      ui, "songs", {.count = 100'000, .height = 26, .gap = 2, .scroll = {.max_height = 306}},
      [&](Ui& row, std::size_t i) {
        // As wide as the row, so that a click or the context menu works beside the text too.
        const Button wide{.min_size = {row.available_width(), 0}, .align = Align::start};
        choice(row, fmt::format("{}  {:06}  {}", icon::file_music, i + 1, i % 2 ? lao_sample : thai_sample),
               values.song, i, wide)
            .context_menu([&](Ui& menu) { song_menu(menu, values); });
      });
}

}  // namespace

void widgets_page(Ui& ui, Values& values) {
  ui.columns(2, [&](Ui& column, int index) {
    // Works inside a column because it draws into column and not ui; the sections fit it by
    // sharing the parameters Ui& and Values&.
    const auto show = [&](std::string_view title, auto content) {
      card(column, title, [&](Ui& inside) { content(inside, values); });
    };
    if (index == 0) {
      show("Buttons", buttons);
      show("Numbers and choices", numbers);
      show("A hundred thousand rows", long_list);
    } else {
      show("Text fields", fields);
      show("Progress", progress);
    }
  });
  // The window's code must stay last, as this return skips all that follows while the window is
  // closed.
  if (!values.window_open) return;
  // Gets the address of the flag as well as being guarded by it, so that the window can close
  // itself. The colour it edits is the one behind the colour button and the painter page.
  window(ui.ctx(), "colour",
         {.title = "สีเนื้อร้อง", .open = &values.window_open, .default_size = {}, .resizable = false},
         [&](Ui& inside) { color_picker(inside, values.color); });
}

}  // namespace zov::gallery
