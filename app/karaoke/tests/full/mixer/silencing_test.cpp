// A strip's solo or a bus's mute in show mode: either would leave the room with one strip of the song, or
// none, so the lock keeps them off; turning them off stays open.
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "app/app.h"
#include "app/screen_actions.h"
#include "flow/now_playing.h"
#include "flow/play_queue.h"
#include "flow/start_song.h"
#include "mix/mixer_window.h"
#include "remote/remote_cmd.h"
#include "remote/remote_steps.h"
#include "stems/stems.h"
#include "support/test_screen.h"
#include "synth/mixer.h"
#include "synth/stem_mixer.h"
#include "zov_fixtures/instruments.h"
#include "zov_fixtures/songs.h"

namespace zov::player {
namespace {

constexpr std::string_view locked_toast = "! โหมดแสดงเปิดอยู่ — ปุ่มนี้ถูกล็อกไว้ ปลดล็อกโดยกดปุ่มบนจอค้างไว้";
constexpr std::string_view fader_tip = "ลากเพื่อปรับ หรือเลื่อนล้อเมาส์ · ดับเบิลคลิกเพื่อค่าเริ่มต้น · คลิกขวาดูเมนู";
constexpr std::string_view stem_solo_tip = "โซโล่: ฟังเฉพาะแทรกนี้ (เปิดหลายแทรกพร้อมกันได้) · ไฟเขียว = เปิดอยู่";

// How many strips are soloed, and buses muted: what leaves the rest of the song silent.
int silencing(TestScreen& player) {
  const Mixer& mixer = player->synth.mixer;
  const auto soloed = [](const synth::StripParams& strip) { return strip.solo; };
  return static_cast<int>(std::ranges::count_if(mixer.channels, soloed) +
                          std::ranges::count_if(mixer.kit, soloed) +
                          std::ranges::count_if(mixer.groups, &synth::GroupParams::mute) +
                          std::ranges::count_if(player->synth.stems.strips, &StemStripParams::solo));
}

// A studio song of its recorded tracks, each a few seconds of a tone, whose strips the mixer shows.
songdb::Song studio_song(TestScreen& player) {
  constexpr std::uint32_t rate = 44100;
  const Bytes tone = fixtures::wav_file(fixtures::sine_pcm(220, rate, 4 * rate), {.rate = rate});
  auto row = player.write_song("S1");
  row.location = songdb::ZovLocation{
      player.folder.write("songs/S1.zovs", fixtures::zovs_file(fixtures::stem_song({.id = "S1"}, tone)))};
  return row;
}

struct Control {
  const char* name;
  std::function<void(TestScreen&)> take;
  bool studio = false;  // played from its recorded tracks
};

void in_mixer(TestScreen& player, const std::function<void(gui::Harness&)>& take) {
  open_mixer(player);
  player.screen().settle();
  take(player.screen());
}

TEST(ShowModeMixer, KeepsEverySoloAndBusMuteOffAndLetsTheHostTurnThemOff) {
  const Control controls[] = {
      {"a strip's S", [](TestScreen& p) { in_mixer(p, [](gui::Harness& s) {
                                            s.click({"โซโล่", 0});
                                          }); }},
      {"a strip's menu",
       [](TestScreen& p) {
         in_mixer(p, [](gui::Harness& s) {
           s.right_click({fader_tip, 0});
           s.click("โซโล่");
         });
       }},
      {"a bus's M",
       [](TestScreen& p) { in_mixer(p, [](gui::Harness& s) { s.click("ปิดเสียงทั้งบัสนี้ (ทุกช่องในกลุ่ม)"); }); }},
      {"a bus's window",
       [](TestScreen& p) {
         in_mixer(p, [&](gui::Harness& s) {
           p->mixer_window.group_detail_window = 0;
           s.settle();
           s.click("เสียง เปิด");
         });
       }},
      {"the phone",
       [](TestScreen& p) {
         apply_remote_command(p, remote::cmd::Strip{.field = "solo", .strip = 0, .value = 1});
       }},
      {"a recorded track's Solo",
       [](TestScreen& p) { in_mixer(p, [](gui::Harness& s) {
                             s.click({stem_solo_tip, 0});
                           }); }, true},
  };
  for (const auto& [name, take, studio] : controls) {
    for (const bool locked : {true, false}) {
      TestScreen player({}, {1600, 1000});
      start_song(player, studio ? studio_song(player) : player.write_song("A1"));
      ASSERT_TRUE(player.advance_until([&] { return player->playing.current.has_value(); })) << name;
      player.wait_for([&] { return !player->stems.job; });
      set_show_lock(player, locked);
      player.screen().settle();
      player.take_toasts();

      take(player);
      player.screen().settle();
      if (locked) {
        EXPECT_EQ(silencing(player), 0) << name << " silences the song in show mode";
        EXPECT_THAT(player.take_toasts(), testing::Contains(locked_toast)) << name;
      } else {
        EXPECT_EQ(silencing(player), 1) << name << " does nothing unlocked";
      }
    }
  }
}

// A solo or a bus's mute that the host left on before the lock came brings the song back when turned off.
TEST(ShowModeMixer, TurnsASoloOrABusMuteOffInShowMode) {
  TestScreen player({}, {1600, 1000});
  start_song(player, player.write_song("A1"));
  set_strip(player->synth, StripKind::channel, 0, {.solo = true});
  synth::GroupParams muted = player->synth.mixer.groups[0];
  muted.mute = true;
  set_group(player->synth, 0, muted);
  set_show_lock(player, true);
  player.take_toasts();
  in_mixer(player, [](gui::Harness& s) {
    s.click({"โซโล่", 0});
    s.settle();
    s.click("ปิดเสียงทั้งบัสนี้ (ทุกช่องในกลุ่ม)");
    s.settle();
  });
  EXPECT_EQ(silencing(player), 0);
  EXPECT_THAT(player.take_toasts(), testing::Not(testing::Contains(locked_toast)));
}

}  // namespace
}  // namespace zov::player
