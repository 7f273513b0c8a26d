/*
 * Feeds the frame watch made-up frame times and checks when it reports a slow machine and what it
 * blames. The fixture collects the reports in a list, and `play` moves a clock that carries on
 * from one call to the next, so that a test is built from stretches of quick, slow or paused
 * frames. A report covers a window of 20 seconds, which is why many stretches last 21.
 */
#include "app/frame_watch.h"

#include <gmock/gmock.h>

#include "app/host.h"
#include "app/shell.h"
#include "config/settings.h"
#include "support/test_app.h"
#include "synth/transport.h"
#include "zov_synth/engine/engine_live.h"

namespace zov::player {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

struct FrameWatchTest : testing::Test {
  FrameWatchTest() {
    player.host.write_report = [this](std::string_view kind, std::string_view text) {
      reports.push_back(fmt::format("{}: {}", kind, text));
    };
    // Frames count only during playback; without this the tests would wait for reports that never
    // come.
    player->synth.transport.play_state = PlayState::playing;
  }

  // Frames at `fps`, each of which takes `ms` to draw, but every `slow_every`th, which takes 60 ms.
  void play(double seconds, double fps, double ms, int slow_every = 0) {
    for (int frame = 0; frame < seconds * fps; ++frame) {
      player->shell.frame_timer.begin_frame(clock);
      // With 120 at 60 frames a second, frames 119, 239 and so on are slow. In 21 s, or 1260
      // frames, that makes 10.
      const bool slow = slow_every > 0 && frame % slow_every == slow_every - 1;
      watch_frame_times(player, clock + (slow ? 60 : ms) / 1000);
      // The clock moves by the frame's period and not by its drawing time, so a frame of 60 ms
      // leaves the frame rate as it was.
      clock += 1 / fps;
    }
  }

  TestApp player;
  std::vector<std::string> reports;
  double clock = 100;
};

TEST_F(FrameWatchTest, ASteadyScreenWritesNothing) {
  play(45, 60, 16);
  EXPECT_THAT(reports, IsEmpty());
}

TEST_F(FrameWatchTest, TenSlowFramesMakeTheScreenSlowAndTheReportComesOnce) {
  play(21, 60, 5, 120);  // a slow frame every 2 s: 10 in the window
  ASSERT_THAT(reports, SizeIs(1));
  EXPECT_THAT(reports[0], StartsWith("slow: เครื่องช้า: หน้าจอกระตุก/เมนูตอบสนองช้า\nภาพ 60 ครั้ง/วินาที (เป้า 50)"));
  EXPECT_THAT(reports[0], HasSubstr("สูงสุด 60 ms · สะดุดเกิน 50 ms 10 ครั้ง ใน 20 วินาที\n"));
  EXPECT_THAT(
      reports[0],
      HasSubstr("\nแยกส่วน (ms ต่อภาพ): logic 0.0, backdrop 0.0, bar 0.0, mixer 0.0, stage 0.0, other "));
  EXPECT_THAT(reports[0],
              HasSubstr("\nตั้งค่า: การใช้ CPU 0 · สเปคต่ำ false · ขอบเนื้อร้องแบบเดิม 1.0 · ขนาดเนื้อร้อง 1.00"));
  EXPECT_THAT(reports[0], HasSubstr(" · มิกเซอร์เปิด false · ตัวอักษรเมนูใหญ่ false · เพลงในคลัง "));
  EXPECT_EQ(std::ranges::count(reports[0], '\n'), 4);

  // Much worse than before and three windows long, yet no second report follows.
  play(60, 10, 90);
  EXPECT_THAT(reports, SizeIs(1));
}

TEST_F(FrameWatchTest, UnderrunsAloneBlameTheSound) {
  play(5, 60, 10);
  // Added to what the counter already holds, and the report tells of these 3 alone. The frames
  // stay quick throughout, so only the sound can be blamed.
  player->synth.live.xruns.store(player->synth.live.xruns.load() + 3);
  play(20, 60, 10);
  ASSERT_THAT(reports, SizeIs(1));
  EXPECT_THAT(reports[0], StartsWith("slow: เครื่องช้า: เสียงส่งไม่ทัน (เสียงสะดุด)\n"));
  EXPECT_THAT(reports[0], HasSubstr("ส่งไม่ทัน 3 ครั้ง"));
}

TEST_F(FrameWatchTest, TheLeastFrameRateFollowsTheSettings) {
  // A frame every 50 ms is 20 a second at best, so 15 must pass here although the usual target is
  // 50.
  player->settings.engine.cpu_mode = config::CpuMode::every_50_ms;
  play(21, 15, 5);
  EXPECT_THAT(reports, IsEmpty());

  player->settings.engine.cpu_mode = config::CpuMode::every_frame;
  // Drawing in software lowers the demand as well, even with a frame rate that is not held back.
  player->shell.software_renderer = true;
  play(21, 15, 5);
  EXPECT_THAT(reports, IsEmpty());

  // With both allowances gone, the same 15 frames a second fall short of 50, and the underruns add
  // the sound to the blame.
  player->shell.software_renderer = false;
  player->synth.live.xruns.store(player->synth.live.xruns.load() + 5);
  play(21, 15, 5);
  ASSERT_THAT(reports, SizeIs(1));
  EXPECT_THAT(reports[0], StartsWith("slow: เครื่องช้า: ทั้งหน้าจอกระตุกและเสียงส่งไม่ทัน\nภาพ 15 ครั้ง/วินาที (เป้า 50)"));
}

TEST_F(FrameWatchTest, APauseIsNotCounted) {
  play(10, 60, 10);
  player->synth.transport.play_state = PlayState::paused;
  play(60, 2, 10);  // two frames a second would be far too few
  player->synth.transport.play_state = PlayState::playing;
  // The playing time before and after the pause comes to 25 s, more than a window, so a pause that
  // was counted would have shown up in a report.
  play(15, 60, 10);
  EXPECT_THAT(reports, IsEmpty());
  // Borders of their own take the place of the single old-style value seen in the earlier report,
  // so the settings line now gives an inner and an outer width for both kinds of text.
  player->settings.lyrics.borders = config::LyricBorders{};
  play(45, 10, 10);  // the window after that of the pause is too slow
  ASSERT_THAT(reports, SizeIs(1));
  EXPECT_THAT(reports[0], HasSubstr(" · ขอบเนื้อร้อง ปกติ ใน 1.0 นอก 0.0 · ปาดสี ใน 1.0 นอก 0.0 · "));
}

}  // namespace
}  // namespace zov::player
