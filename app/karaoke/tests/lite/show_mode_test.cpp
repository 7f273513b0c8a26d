// Show mode locks the sound window and the settings, for which lite's help page and its sound sets stand.
#include <gmock/gmock.h>

#include <atomic>
#include <functional>
#include <mutex>

#include "app/dialogs.h"
#include "app/screen_actions.h"
#include "command/command.h"
#include "config/settings.h"
#include "flow/now_playing.h"
#include "flow/play_queue.h"
#include "lite/lite_ids.h"
#include "lite/sound_sets.h"
#include "support/lite_screen.h"
#include "synth/rack.h"
#include "synth/synth_control.h"
#include "synth/transport.h"
#include "zov_fixtures/songs.h"

namespace zov::player::lite {
namespace {

using gui::ctrl;
using gui::Key;
using testing::ElementsAre;

constexpr std::string_view locked_toast = "! โหมดแสดงเปิดอยู่ — ปุ่มนี้ถูกล็อกไว้ ปลดล็อกด้วย Ctrl Shift P หรือเมนูคลิกขวา";

// A player whose sound set in use is the bank beside the program, with one more set listed.
struct ShowingLite : LiteScreen {
  ShowingLite() {
    clear_pending_sound_set();
    host.dialogs = [this](const platform::DialogRequest&) {
      const std::lock_guard lock(answering);
      ++dialogs;
      return answer;
    };
    app().settings.lite.fonts.push_back(other);
    screen().settle();
  }
  LitePage page() { return kept::page.get(screen().ctx()); }
  void on_help_page(std::string_view button) {
    kept::page.set(screen().ctx(), LitePage::help);
    screen().settle();
    screen().click(button);
  }
  void answer_dialog(std::vector<std::string> files) {
    {
      const std::lock_guard lock(answering);
      answer = std::move(files);
    }
    open_dialog(*this, {.kind = DialogKind::sound_files});
  }
  bool rack_holds_other() { return find_in_rack(app().synth, other).has_value(); }

  const std::string other = write_bank("sounds/other.sf2");
  std::mutex answering;
  std::vector<std::string> answer;
  std::atomic<int> dialogs = 0;
};

struct Path {
  const char* name;
  std::function<void(ShowingLite&)> take;
  std::function<bool(ShowingLite&)> done;
};

// Locked, each path only tells the host so; unlocked, the same path does what it says.
TEST(LiteShowMode, RefusesTheSoundWindowAndTheSettingsOnEveryPathThatOffersThem) {
  const auto opens_help = [](ShowingLite& p) { return p.page() == LitePage::help; };
  const auto asks_for_a_file = [](ShowingLite& p) { return p.dialogs == 1; };
  const auto picks_other = [](ShowingLite& p) { return p.rack_holds_other(); };
  const Path paths[] = {
      {"Ctrl F", [](ShowingLite& p) { p.screen().press(Key::f, ctrl); }, opens_help},
      {"main menu, sound",
       [](ShowingLite& p) {
         p.screen().right_click(gui::Vec2{500, 300});
         p.screen().click("เสียงและ SoundFont…");
       },
       opens_help},
      {"Ctrl ,", [](ShowingLite& p) { p.screen().press(Key::comma, ctrl); }, opens_help},
      {"main menu, settings",
       [](ShowingLite& p) {
         p.screen().right_click(gui::Vec2{500, 300});
         p.screen().click("ตั้งค่า");
       },
       opens_help},
      {"help page, another set", [](ShowingLite& p) { p.on_help_page("other"); }, picks_other},
      {"help page, the set in use", [](ShowingLite& p) { p.on_help_page("default"); }, asks_for_a_file},
      {"help page, add", [](ShowingLite& p) { p.on_help_page("เพิ่มซาวด์จากเครื่อง"); }, asks_for_a_file},
      // Files that the dialog gives back once show mode is on: one notice for the dialog, not one a file.
      {"the file dialog",
       [](ShowingLite& p) {
         p.answer_dialog({p.write_bank("picked/a.sf2"), p.other});
       },
       picks_other},
  };
  for (const auto& [name, take, done] : paths) {
    ShowingLite player;
    for (const bool locked : {true, false}) {
      set_show_lock(player, locked);
      kept::page.set(player.screen().ctx(), LitePage::stage);
      player.screen().settle();
      player.take_toasts();
      take(player);
      player.wait_for([&] { return !player->dialogs.is_open(); });
      player.screen().settle();
      const auto toasts = player.take_toasts();
      if (locked) {
        EXPECT_FALSE(done(player)) << name;
        EXPECT_THAT(toasts, ElementsAre(locked_toast)) << name;
      } else {
        EXPECT_TRUE(done(player)) << name << " does not reach its work";
      }
    }
  }
}

// The queue page's sing-now would drop the song that is heard: show mode keeps it while a song plays, and
// lets it start one while none does.
TEST(LiteShowMode, SingsAQueuedSongNowOnlyWhileNoneIsHeard) {
  LiteScreen player;
  auto& screen = player.screen();
  queue_song(player, player.write_song({.id = "A1", .title = "ดอกไม้"}));
  for (const auto& [id, title] : {std::pair{"B2", "ลมหนาว"}, {"C3", "ดอกรัก"}})
    queue_song(player, player.write_song({.id = id, .title = title}));
  ASSERT_TRUE(player.advance_until([&] { return player->synth.transport.play_state == PlayState::playing; }));
  set_show_lock(player, true);
  player.take_toasts();

  screen.click("คิว (2)");
  screen.click({"ร้องเลย", 0});
  EXPECT_EQ(player->playing.current->song.title, "ดอกไม้");
  EXPECT_EQ(player->synth.transport.play_state, PlayState::playing);
  EXPECT_EQ(player->queue.songs.size(), 2u);
  EXPECT_THAT(player.take_toasts(), ElementsAre(locked_toast));

  run_command(player, Command::stop);
  screen.click({"ร้องเลย", 0});
  EXPECT_EQ(player->playing.current->song.title, "ลมหนาว");
  EXPECT_TRUE(player.take_toasts().empty());
}

}  // namespace
}  // namespace zov::player::lite
