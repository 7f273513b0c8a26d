// The table: a song list with sorting, selection and a menu per row, with its headers in Thai or English.
#include <algorithm>

#include "pages.h"
#include "zov_gui/table.h"

namespace zov::gallery {
namespace {

using namespace gui;

struct Song {
  std::string_view code;
  std::string_view title;
  std::string_view artist;
  int seconds;
};

// Thai in this file is data.
constexpr Song songs[] = {
    {"10234", "น้ำตาแสงไต้", "สุเทพ วงศ์กำแหง", 201},
    {"ZOV-00017", "Take Me Home, Country Roads", "John Denver", 193},
    {"22108", "ปี่ผู้ใหญ่ลี", "ศักดิ์ศรี ศรีอักษร", 175},
    {"5571", "ສາວສະຫວັນນະເຂດ", "ບົວພັນ", 248},
    {"ZOV-TEST-A1", "Hello world", "ZOV Test", 12},
    {"30991", "คิดถึงพี่ไหม", "ต่าย อรทัย", 266},
    {"7", "Yesterday", "The Beatles", 125},
    {"41230", "ฝั่งนี้ไม่มีเธอ", "ไผ่ พงศธร", 232},
    {"88020", "Dancing Queen", "ABBA", 231},
    {"12001", "ลูกทุ่งคนยาก", "ยอดรัก สลักใจ", 214},
    {"60412", "ຄິດຮອດບ້ານ", "ອາລຸນ", 199},
    {"ZOV-00233", "My Way", "Frank Sinatra", 275},
};

// The table's state between frames. The selection holds rows as shown, not indices into songs, so
// it is valid for one order only.
struct TableDemo {
  TableSort sort{.column = 0};
  TableSelection selection;
  bool english = false;
  std::vector<std::size_t> order;  // of `songs`, as sorted
  std::string last;                // what the user did last
};

// Pads the seconds to two digits: 201 gives "3:21" and 12 gives "0:12".
std::string length_of(int seconds) {
  return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

// Rebuilds the order from scratch before sorting, so songs with equal keys fall back to their
// order in songs and not to that of the sort before.
void sort_songs(TableDemo& demo) {
  demo.order.resize(std::size(songs));
  for (std::size_t i = 0; i < demo.order.size(); ++i) demo.order[i] = i;
  // Gives text for every column, so that one comparison serves them all. Lengths are padded to six
  // digits because text compares digit by digit: unpadded, "90" would come after "125". Codes do
  // compare as plain text, so "7" stands between "60412" and "88020".
  const auto key = [&](std::size_t index) {
    const Song& song = songs[index];
    switch (demo.sort.column) {
      case 1: return std::string(song.title);
      case 2: return std::string(song.artist);
      case 3: return fmt::format("{:06}", song.seconds);
      default: return std::string(song.code);
    }
  };
  std::ranges::stable_sort(demo.order, [&](std::size_t a, std::size_t b) {
    // Descending swaps the two sides and does not negate the result: equal keys must compare as
    // false both ways, or the sort's requirements are broken.
    return demo.sort.ascending ? key(a) < key(b) : key(b) < key(a);
  });
}

// The column numbers here, in the key of sort_songs and in the columns of table_page must agree; a
// column moved in one has to move in all three. The length is the default case.
void song_cell(Ui& cell, const Song& song, std::size_t column, bool selected) {
  const Color text = selected ? cell.style().selection_text : cell.style().text;
  switch (column) {
    case 0: label(cell, song.code, monospace(12), cell.style().weak_text); break;
    case 1:
      label(cell, song.title, {.color = text, .overflow = Overflow::elide, .width = cell.available_width()});
      break;
    case 2:
      label(cell, song.artist,
            {.color = cell.style().weak_text, .overflow = Overflow::elide, .width = cell.available_width()});
      break;
    default: label(cell, length_of(song.seconds), {.color = text}); break;
  }
}

}  // namespace

void table_page(Ui& ui, Values&) {
  auto& demo = ui.memory().at<TableDemo>(ui.id("table-demo"));
  // The order is empty just the first time, since songs is not. Later it is sorted again when a
  // header is clicked.
  if (demo.order.empty()) sort_songs(demo);
  // Read before the language choices below can change it, so headers and menus keep one language
  // within a frame.
  const bool en = demo.english;
  const TableColumn columns[] = {
      TableColumn::fit(en ? "Code" : "รหัส", 140),
      {.title = en ? "Title" : "ชื่อเพลง", .width = 2, .min_width = 120},
      TableColumn::fraction(en ? "Artist" : "ศิลปิน", 1, 90),
      {.title = en ? "Length" : "ความยาว",
       .sizing = TableColumn::Sizing::fixed,
       .width = 84,
       .align = Align::end},
  };

  card(ui, en ? "Song list" : "รายการเพลง", [&](Ui& inside) {
    inside.row([&](Ui& row) {
      choice(row, "ไทย", demo.english, false);
      choice(row, "English", demo.english, true);
      row.row_from_right([&](Ui& right) {
        weak_label(right, demo.last.empty() ? std::string(en ? "Click a row or a header" : "คลิกแถวหรือหัวคอลัมน์")
                                            : demo.last);
      });
    });
    const auto shown = table(
        inside, "songs",
        {.columns = columns,
         .rows = demo.order.size(),
         .sort = demo.sort,
         .selection = &demo.selection,
         .scroll = {.max_height = 300}},
        [&](Ui& cell, std::size_t row, std::size_t column) {
          // The table counts rows as shown. The order turns such a row into a song, while the
          // selection is asked with the row itself.
          song_cell(cell, songs[demo.order[row]], column, demo.selection.contains(row));
        },
        [&](Ui& menu, std::size_t row) {
          // The menu gets the shown row too, so it needs the same step through the order.
          const Song& song = songs[demo.order[row]];
          if (button(menu, fmt::format("{}  {}", icon::play, en ? "Play now" : "เล่นเลย")).clicked())
            demo.last = fmt::format("▶ {}", song.title);
          if (button(menu, fmt::format("{}  {}", icon::list_plus, en ? "Add to the queue" : "เพิ่มเข้าคิว"))
                  .clicked())
            demo.last = fmt::format("+ {}", song.title);
          separator(menu);
          button(menu, fmt::format("{}  {}", icon::trash, en ? "Remove" : "ลบ"), {.enabled = false});
        });
    // Handled after the table is drawn, so the new order appears in the next frame. The selection
    // is cleared because its row numbers would now stand for other songs.
    if (shown.header_clicked) {
      demo.sort = demo.sort.clicked(*shown.header_clicked);
      demo.selection.clear();
      sort_songs(demo);
    }
    if (shown.row_activated) demo.last = fmt::format("▶ {}", songs[demo.order[*shown.row_activated]].title);
    // An activated row may report a click as well; without the second condition, the count of
    // selected rows would replace the message just set.
    if (shown.row_clicked && !shown.row_activated) {
      demo.last =
          fmt::format(fmt::runtime(en ? "{} selected" : "เลือก {} เพลง"), demo.selection.rows().size());
    }
  });
}

}  // namespace zov::gallery
