/*
 * Drives a headless player through its lyric font setting and reads back what the user would
 * notice: text width, toasts and the stored path. Each check follows the same path: a font is
 * named in the shell or the settings, a frame runs, and the results are read. Taking the toasts
 * also empties them, so each expectation covers only what came since the last one.
 */
#include <gmock/gmock.h>

#include "app/shell.h"
#include "config/settings.h"
#include "i18n/language.h"
#include "support/test_screen.h"
#include "ui/style/fonts.h"
#include "zov_gui/fonts.h"
#include "zov_i18n/tr.h"
#include "zov_test/packaged_data.h"

namespace zov::player::ui {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

float lyric_width(TestScreen& player, std::string_view text) {
  return player.screen().ctx().fonts().measure(text, {40, gui::Family::lyrics}).x;
}

// The path is only left in the shell here; the frame acts on it, so toasts and widths are up to
// date on return.
void pick(TestScreen& player, const std::string& path) {
  player->shell.picked_lyric_font = path;
  player.frame();
}

TEST(LyricFont, DrawsTheLettersItHasUntilItIsCleared) {
  TestScreen player;
  const float latin = lyric_width(player, "iiii");
  // Widths before any pick are the baseline. The monospace face widens "iiii", while the Thai word
  // must keep its width, since letters the picked font lacks still come from the earlier face.
  const float thai = lyric_width(player, "รัก");

  pick(player, test::real_monospace_font);
  EXPECT_THAT(player.take_toasts(), ElementsAre("ฟอนต์เนื้อร้อง: DejaVuSansMono.ttf"));
  EXPECT_GT(lyric_width(player, "iiii"), latin);
  EXPECT_EQ(lyric_width(player, "รัก"), thai);

  // A refused file must leave the working font in place, both in the settings and on screen.
  pick(player, player.folder.write("notes.ttf", "not a font"));
  EXPECT_THAT(player.take_toasts(), ElementsAre(HasSubstr("ไม่ใช่ไฟล์ฟอนต์")));
  EXPECT_EQ(player->settings.lyrics.font, test::real_monospace_font);
  EXPECT_GT(lyric_width(player, "iiii"), latin);

  player->settings.lyrics.font.reset();
  player.frame();
  EXPECT_EQ(lyric_width(player, "iiii"), latin);
  EXPECT_THAT(player.take_toasts(), IsEmpty());
}

TEST(LyricFont, ThatHasGoneIsToldOfOnceAndLeavesTheSettings) {
  TestScreen player;
  player->settings.lyrics.font = "gone.ttf";
  player.advance(0.1);
  EXPECT_THAT(player.take_toasts(), ElementsAre(HasSubstr("! ใช้ฟอนต์เนื้อร้องไม่ได้ กลับไปใช้ฟอนต์เดิม — gone.ttf: ")));
  // The failed path is dropped from the settings, which is why the next frames have nothing to
  // report.
  EXPECT_EQ(player->settings.lyrics.font, std::nullopt);
  player.advance(0.1);
  EXPECT_THAT(player.take_toasts(), IsEmpty());
}

// The packaged Lao faces keep nothing in private use: the shaper places the marks, and the translations stay
// as written.
TEST(LaoFace, WithoutTheShiftedMarksLeavesTheLaoTextsAsWritten) {
  EXPECT_FALSE(lao_face_has_shifted_marks(gui::FontSet::built_in()));
  EXPECT_FALSE(lao_face_has_shifted_marks({}));

  TestScreen player;
  player->settings.ui.language = config::Lang::lao;
  player.frame();
  EXPECT_EQ(tr("เปิดโฟลเดอร์ไฟล์บันทึกเสียง"), "ເປີດໂຟນເດີໄຟລ໌ບັນທຶກສຽງ");
  // tr takes no screen, so the language is shared by the whole process and has to be put back for
  // later tests.
  use_language(config::Lang::thai);
}

}  // namespace
}  // namespace zov::player::ui
