// Notices that send the host to a control: in the lite player, to one that it has.
#include <gmock/gmock.h>

#include "flow/start_song.h"
#include "search/overlay.h"
#include "search/search_box.h"
#include "support/lite_screen.h"
#include "zov_base/file.h"
#include "zov_fixtures/songs.h"
#include "zov_song/version.h"
#include "zov_test/results.h"

namespace zov::player {
namespace {

using testing::Contains;
using testing::HasSubstr;

// A song for a newer program names the help button, where the update shows; the About page that it used to
// open is missing here, and its open mark kept every key from the stage for the rest of the run.
TEST(LiteNotices, ASongForANewerProgramPointsToTheHelpButtonAndLeavesTheKeysAlone) {
  LiteScreen player;
  const auto song = player.write_song("NEW");
  player.folder.write("songs/NEW.zov", fixtures::zov_file(fixtures::song_doc(),
                                                          {.minimum_program = *song::parse_version("99.1")}));
  EXPECT_FALSE(start_song(player, song));
  EXPECT_THAT(player.take_toasts(), Contains(HasSubstr("ดูที่ปุ่ม \"ช่วยเหลือ\"")));
  EXPECT_FALSE(player->overlay.open);

  player.screen().type("z");
  EXPECT_EQ(player->search.query, "z");
}

// Ctrl B skips a picture only behind a folder of them, which lite gives no page to choose.
TEST(LiteNotices, NoPictureToSkipNamesNoSettingsPage) {
  LiteScreen player;
  player.take_toasts();
  player.screen().press(gui::Key::b, gui::ctrl);
  EXPECT_THAT(player.take_toasts(), testing::ElementsAre("ข้ามรูปได้เมื่อพื้นหลังเป็นโฟลเดอร์รูป"));
}

// A damaged catalogue asks for the song folders again through the menu entry that lite has.
TEST(LiteNotices, ADamagedCatalogueAsksForTheFoldersThroughTheMenu) {
  LiteScreen player;
  test::must(remove_file(player.folder / "data/songs.dat"));
  player.folder.write("data/songs.dat", "this was never a database");
  player.start();
  EXPECT_THAT(player.take_toasts(), Contains(HasSubstr("เมนูคลิกขวา \"เพิ่มคลังเพลง…\"")));
}

}  // namespace
}  // namespace zov::player
