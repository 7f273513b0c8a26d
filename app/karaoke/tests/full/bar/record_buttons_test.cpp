/*
 * Drives the recording button's menu through the screen alone: open the group, right-click the
 * record button in it, then read, choose or hover over an entry. The choice is checked in the
 * settings and again in the reopened menu.
 */
#include <gmock/gmock.h>

#include "config/settings.h"
#include "support/test_screen.h"
#include "zov_gui/icons.h"

namespace zov::player {
namespace {

constexpr std::string_view group_tip = "บันทึก — คลิกเพื่อเลือก บันทึกเสียง (MP3) หรือบันทึกวิดีโอหน้าจอ (AVI)";
constexpr std::string_view record_tip =
    "บันทึกเสียงเป็น MP3 — คลิกเพื่อเริ่มบันทึกเสียงที่ออกลำโพง (คลิกขวา: เปิดโฟลเดอร์ไฟล์บันทึก)";

// The icon is part of the text looked for, so a match proves which mark stands beside the label,
// not merely that the label is there.
std::string entry(std::string_view icon, std::string_view label) {
  return fmt::format("{}   {}", icon, label);
}

// The recording button's menu ticks the automatic stop in force and shows a clock beside the others.
TEST(RecordingMenu, TicksTheAutomaticStopInForce) {
  TestScreen player;
  auto& screen = player.screen();
  screen.click(group_tip);
  screen.right_click(record_tip);
  EXPECT_TRUE(screen.shows(entry(icon::check, "ไม่หยุดบันทึกเอง")));
  EXPECT_TRUE(screen.shows(entry(icon::clock, "หยุดบันทึกเองเมื่อจบเพลงนี้")));
  EXPECT_TRUE(screen.shows(entry(icon::clock, "หยุดบันทึกเองเมื่อจบคิว")));

  screen.click(entry(icon::clock, "หยุดบันทึกเองเมื่อจบคิว"));
  EXPECT_EQ(player->settings.recording.auto_stop, config::AutoStop::after_queue);
  // The choice may have closed the group's popup along with the menu. The group is clicked only
  // when the record button is gone, as a click on an open group could close it.
  if (!screen.find(record_tip)) screen.click(group_tip);
  screen.right_click(record_tip);
  EXPECT_TRUE(screen.shows(entry(icon::check, "หยุดบันทึกเองเมื่อจบคิว")));
  EXPECT_TRUE(screen.shows(entry(icon::clock, "ไม่หยุดบันทึกเอง")));
}

// Each automatic stop says under the pointer what it does, as the main menu's entries do.
TEST(RecordingMenu, EachAutomaticStopExplainsItself) {
  const struct {
    std::string_view label;
    std::string_view help;
  } choices[] = {
      {"ไม่หยุดบันทึกเอง", "บันทึกเสียงต่อไปเรื่อยๆ จนกว่าจะกดปุ่มบันทึกอีกครั้ง"},
      {"หยุดบันทึกเองเมื่อจบเพลงนี้", "เมื่อเพลงที่เล่นอยู่จบ โปรแกรมหยุดบันทึกและเซฟไฟล์ให้เอง ได้ 1 ไฟล์ต่อ 1 เพลง"},
      {"หยุดบันทึกเองเมื่อจบคิว", "บันทึกต่อเนื่องทุกเพลงในคิว พอเพลงสุดท้ายจบ (ไม่มีเพลงรอในคิว)"},
  };
  TestScreen player;
  auto& screen = player.screen();
  for (const auto& choice : choices) {
    if (!screen.find(record_tip)) screen.click(group_tip);
    screen.right_click(record_tip);
    screen.hover(choice.label);
    // The help appears only after the pointer has rested on the entry, so a second has to pass
    // first.
    screen.advance(1);
    EXPECT_TRUE(screen.shows(choice.help)) << choice.label;
    // Leaves no menu over the bar for the next choice; the check at the top of the loop opens the
    // group again if these presses closed it too.
    screen.press(gui::Key::escape);
    screen.press(gui::Key::escape);
  }
}

}  // namespace
}  // namespace zov::player
