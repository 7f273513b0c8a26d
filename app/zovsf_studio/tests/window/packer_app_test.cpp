#include <gmock/gmock.h>

#include "window/packer_app.h"
#include "zov_base/file.h"
#include "zov_base/time.h"
#include "zov_fixtures/instruments.h"
#include "zov_gui/harness.h"
#include "zov_test/temp_folder.h"
#include "zov_toolshell/converter_page.h"

namespace zov::packer {
namespace {

TEST(PackerWindow, PacksAFolderAndSumsUp) {
  test::TempFolder folder;
  folder.write("In/a.sf2", fixtures::sound_font_file({}));
  SfDodoverozApp app({.data_folder = folder / "data"});
  gui::Harness screen([&](gui::Ui& ui) { app.ui(ui); }, {1000, 900});
  EXPECT_TRUE(screen.shows("ZOVELTA"));
  EXPECT_TRUE(screen.shows("ชื่อชุดเสียงใช้ชื่อไฟล์ต้นฉบับ"));  // no box for the bank's own name
  app.choices.source = fmt::format("\"{}\"", folder / "In");
  screen.click("เริ่มแปลงไฟล์ .zovsf");
  // The packing goes on a worker: frames go by until it has ended, however slow the machine is today.
  for (const double give_up = steady_seconds() + 120; app.batch.is_running() && steady_seconds() < give_up;) {
    screen.advance(0.05);
  }
  ASSERT_FALSE(app.batch.is_running());
  screen.settle();

  EXPECT_THAT(app.batch.report.rows.front().text, "เริ่มแปลง 1 ไฟล์");
  EXPECT_THAT(app.batch.report.rows.back().text, "เสร็จแล้ว: สำเร็จ 1 · ข้าม 0 · ไฟล์ไม่ครบ 0 · ผิดพลาด 0");
  EXPECT_TRUE(is_file(folder / "In/a.zovsf"));
  EXPECT_THAT(folder.read("data/studio.txt"), testing::HasSubstr("author=ZOVELTA\n"));
}

// A field and its pick buttons fill their row: the last button ends at the card's inner edge, where the
// cards' full-width fields and the run button end.
TEST(PackerWindow, PathFieldsAndTheirButtonsFillTheRow) {
  for (const int buttons : {1, 2}) {
    std::string path;
    gui::Rect row_room;
    gui::Rect used;
    gui::Harness screen(
        [&](gui::Ui& ui) {
          toolshell::card(ui, "card", [&](gui::Ui& card) {
            used = card.row([&](gui::Ui& row) {
                         row_room = row.max_rect();
                         toolshell::path_field(row, path, "C:\\", buttons);
                         for (int i = 0; i < buttons; ++i)
                           toolshell::pick_button(row, toolshell::Picks::file, "", true);
                       })
                       .rect;
          });
        },
        {900, 200});
    screen.settle();
    EXPECT_FLOAT_EQ(used.right(), row_room.right()) << buttons;
  }
}

TEST(PackerWindow, KeepsANoteOnOneLine) {
  test::TempFolder folder;
  const toolshell::Host host{.data_folder = folder.path()};
  {
    SfDodoverozApp app(host);
    app.choices.note = "one\r\ntwo";
    app.choices.author = "";
    gui::Store store;
    app.save(store);
  }
  const SfDodoverozApp again(host);
  EXPECT_EQ(again.choices.note, "one  two");
  EXPECT_EQ(again.choices.author, "");
}

}  // namespace
}  // namespace zov::packer
