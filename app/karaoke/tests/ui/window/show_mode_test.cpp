#include <gmock/gmock.h>

#include <atomic>
#include <functional>
#include <vector>

#include "app/dialogs.h"
#include "app/screen_actions.h"
#include "app/shell.h"
#include "command/command.h"
#include "config/settings.h"
#include "config/settings_file.h"
#include "flow/medley.h"
#include "flow/now_playing.h"
#include "flow/play_queue.h"
#include "flow/start_song.h"
#include "media/media.h"
#include "mix/mix_memory.h"
#include "mix/mixer_window.h"
#include "rhythm/practice_windows.h"
#include "search/overlay.h"
#include "sound/sound_windows.h"
#include "support/test_screen.h"
#include "synth/mixer.h"
#include "synth/output.h"
#include "synth/transport.h"
#include "zov_synth/engine/engine_live.h"

namespace zov::player {
namespace {

using gui::alt;
using gui::ctrl;
using gui::Key;
using testing::ElementsAre;

constexpr std::string_view locked_toast = "! โหมดแสดงเปิดอยู่ — ปุ่มนี้ถูกล็อกไว้ ปลดล็อกโดยกดปุ่มบนจอค้างไว้";
constexpr std::string_view reloaded_toast = "รีเซ็ตเสียงทั้งหมดแล้ว (โหลดเครื่องดนตรีใหม่)";
constexpr std::string_view fader_tip = "ลากเพื่อปรับ หรือเลื่อนล้อเมาส์ · ดับเบิลคลิกเพื่อค่าเริ่มต้น · คลิกขวาดูเมนู";

// Whether what the command does has happened, as the host would see it.
bool done(TestScreen& player, Command command, const std::vector<std::string>& toasts, int dialogs) {
  switch (command) {
    case Command::add_song_folder: return dialogs == 1;
    case Command::reload_instruments: return std::ranges::count(toasts, reloaded_toast) == 1;
    case Command::sound_panel: return player->sound_windows.panel.has_value();
    case Command::list_commands:
      return player->overlay.open && player->overlay.open->page == OverlayPage::commands;
    case Command::show_settings:
      return player->overlay.open && player->overlay.open->page == OverlayPage::settings;
    case Command::clear_queue: return player->queue.songs.empty();
    default: return false;
  }
}

struct Path {
  const char* name;
  Command command;
  std::function<void(TestScreen&)> take;
};

void from_main_menu(TestScreen& player, std::string_view entry) {
  auto& screen = player.screen();
  screen.right_click(gui::Vec2{300, 200});
  screen.click(entry);
}

void from_mixer_menu(TestScreen& player) {
  open_mixer(player);
  auto& screen = player.screen();
  screen.settle();
  screen.click("เพิ่มเติม");
  screen.right_click("รีเซ็ตเสียงค้าง");
}

void from_strip_menu(TestScreen& player) {
  open_mixer(player);
  auto& screen = player.screen();
  screen.settle();
  screen.right_click({fader_tip, 0});
  screen.click("เสียงและ SoundFont ของแชนแนล…");
}

// A window that show mode locks cannot be opened in it; should it be open when the lock comes on by another
// way than the switch, which closes it, its rows still pass the lock.
void opened_past_the_lock(TestScreen& player, Command command) {
  const bool locked = player->shell.show_lock;
  player->shell.show_lock = false;
  run_command(player, command);
  player->shell.show_lock = locked;
}

void from_settings(TestScreen& player, std::uint8_t section, std::string_view button) {
  opened_past_the_lock(player, Command::show_settings);
  player->overlay.open->settings_section = section;
  player.screen().settle();
  player.screen().click(button);
}

void from_queue_page(TestScreen& player) {
  turn_overlay_page(player, OverlayPage::queue);
  auto& screen = player.screen();
  screen.settle();
  screen.right_click(player->queue.songs.front().title);
  screen.click("ล้างคิวทั้งหมด");
}

void from_command_list(TestScreen& player, std::string_view row) {
  opened_past_the_lock(player, Command::list_commands);
  auto& screen = player.screen();
  screen.settle();
  screen.type(row);
  screen.press(Key::enter);
}

// Every control that offers a command that show mode locks goes through the one door: locked, it only
// tells the host so; unlocked, the same control does what it says.
TEST(ShowMode, RefusesEveryLockedCommandOnEveryPathThatOffersIt) {
  const Path paths[] = {
      {"Ctrl F", Command::sound_panel, [](TestScreen& p) { p.screen().press(Key::f, ctrl); }},
      {"Ctrl K", Command::list_commands, [](TestScreen& p) { p.screen().press(Key::k, ctrl); }},
      {"Ctrl Alt Backspace", Command::reload_instruments,
       [](TestScreen& p) { p.screen().press(Key::backspace, ctrl | alt); }},
      {"main menu, sound", Command::sound_panel,
       [](TestScreen& p) { from_main_menu(p, "เสียงและ SoundFont…"); }},
      {"main menu, song library", Command::add_song_folder,
       [](TestScreen& p) { from_main_menu(p, "เพิ่มคลังเพลง…"); }},
      {"main menu, all commands", Command::list_commands,
       [](TestScreen& p) { from_main_menu(p, "คำสั่งทั้งหมด"); }},
      {"bar, all commands", Command::list_commands,
       [](TestScreen& p) { p.screen().click("คำสั่งทั้งหมด (Ctrl+K)"); }},
      {"Ctrl ,", Command::show_settings, [](TestScreen& p) { p.screen().press(Key::comma, ctrl); }},
      {"main menu, settings", Command::show_settings, [](TestScreen& p) { from_main_menu(p, "ตั้งค่า"); }},
      {"bar, settings", Command::show_settings, [](TestScreen& p) { p.screen().click("ตั้งค่า (Ctrl+,)"); }},
      {"mixer, More, right click on the reset", Command::reload_instruments, from_mixer_menu},
      {"a strip's menu", Command::sound_panel, from_strip_menu},
      {"settings, library", Command::add_song_folder,
       [](TestScreen& p) { from_settings(p, 1, "เพิ่มโฟลเดอร์และสแกนไฟล์เพลง…"); }},
      {"settings, general", Command::sound_panel,
       [](TestScreen& p) { from_settings(p, 0, "เปิดหน้าต่างเสียง"); }},
      {"settings, sound", Command::sound_panel,
       [](TestScreen& p) { from_settings(p, 2, "เปิดหน้าต่างเสียง  ·  Ctrl F"); }},
      {"queue, row menu", Command::clear_queue, from_queue_page},
      {"command list, clear", Command::clear_queue, [](TestScreen& p) { from_command_list(p, "ล้างคิว"); }},
      {"command list, folder", Command::add_song_folder,
       [](TestScreen& p) { from_command_list(p, "เพิ่มโฟลเดอร์เพลง"); }},
      {"command list, sound", Command::sound_panel,
       [](TestScreen& p) { from_command_list(p, "เสียงและ SoundFont (แชนแนล"); }},
      {"command list, settings", Command::show_settings, [](TestScreen& p) { from_command_list(p, "ตั้งค่า"); }},
  };
  for (const auto& [name, command, take] : paths) {
    ASSERT_TRUE(locked_in_show(command)) << name;
    TestScreen player;
    std::atomic<int> dialogs = 0;
    player.host.dialogs = [&](const platform::DialogRequest&) {
      ++dialogs;
      return std::vector<std::string>();
    };
    player->settings.ui.advanced = true;
    queue_song(player, player.write_song("A1"));
    queue_song(player, player.write_song("A2"));
    // Refused changes nothing, so that the same control can then be tried unlocked.
    for (const bool locked : {true, false}) {
      set_show_lock(player, locked);
      player.screen().settle();
      player.take_toasts();
      take(player);
      player.screen().settle();
      // A dialog asks the host on a thread of its own: it is counted once it has answered.
      if (player->dialogs.is_open()) player.wait_for([&] { return !player->dialogs.is_open(); });
      const auto toasts = player.take_toasts();
      if (locked) {
        EXPECT_FALSE(done(player, command, toasts, dialogs)) << name;
        EXPECT_THAT(toasts, ElementsAre(locked_toast)) << name;
      } else {
        EXPECT_TRUE(done(player, command, toasts, dialogs)) << name << " does not reach its command";
      }
    }
  }
}

// Switching show mode on closes the pages that it locks, and leaves the others open.
TEST(ShowMode, SwitchedOnClosesTheCommandListAndTheSettings) {
  for (const OverlayPage page : {OverlayPage::commands, OverlayPage::settings, OverlayPage::songs,
                                 OverlayPage::queue, OverlayPage::about}) {
    TestScreen player;
    player->settings.ui.advanced = true;
    turn_overlay_page(player, page);
    ASSERT_TRUE(player->overlay.open);
    set_show_lock(player, true);
    EXPECT_EQ(player->overlay.open.has_value(), !locked_in_show(page)) << static_cast<int>(page);
  }
}

// What a guest could disturb: the song that is heard, the mix it is heard in, and what the settings keep.
struct Show {
  std::optional<std::string> song;  // the current song's code, while it plays
  config::Settings settings;
  MixerState mix;
  PerPiece<std::int32_t> kit_tune{};
  // Where the engine was told to send the music and the click.
  synth::SplitMap split;
  std::uint32_t mono_pairs = 0;
  bool own_synth = true;  // not a MIDI port
  synth::ClickRoute click_route{};
  std::optional<std::string> click_device;

  bool operator==(const Show&) const = default;
};

Show show_of(TestScreen& player) {
  config::Settings settings = player->settings;
  settings.master.midi_loud = 0;  // which the player measures while the song plays
  const bool playing = player->synth.transport.play_state == PlayState::playing;
  return {.song = playing && player->playing.current ? std::optional(player->playing.current->song.id)
                                                     : std::nullopt,
          .settings = std::move(settings),
          .mix = hand_made_mix(player),
          .kit_tune = player->synth.mixer.kit_tune,
          .split = player->synth.outputs.out_split,
          .mono_pairs = player->synth.live.mono_mask.load(),
          .own_synth = player->synth.live.synth_on.load(),
          .click_route = player->synth.outputs.click_route,
          .click_device = player->synth.outputs.click_device};
}

struct Disturbance {
  const char* name;
  std::function<void(TestScreen&)> open;  // before show mode comes on, as a host would have left it
  std::function<void(TestScreen&)> take;
};

constexpr std::string_view start_field = "จุดเริ่มเป็นวินาที ลากหรือคลิกสองครั้งเพื่อพิมพ์ 0 คือไม่ข้ามอะไร";
constexpr std::string_view end_field = "จุดจบเป็นวินาที ลากหรือคลิกสองครั้งเพื่อพิมพ์ 0 คือเล่นจนจบเพลงตามปกติ";

// A drag of a field of the cut window from its middle through these offsets, a frame at each.
std::function<void(TestScreen&)> drag(std::string_view field, std::vector<float> offsets) {
  return [=](TestScreen& player) {
    auto& screen = player.screen();
    const gui::Vec2 middle = screen.rect_of(field).center();
    screen.pointer_down(middle);
    for (const float x : offsets) screen.hover(middle + gui::Vec2{x, 0});
    screen.pointer_up();
  };
}

void click_in_mixer(TestScreen& player, std::string_view page, std::string_view button) {
  open_mixer(player);
  player.screen().settle();
  if (!page.empty()) player.screen().click(page);
  player.screen().click(button);
}

// Every control that would stop the song, move its sound or throw away the mix goes through the one door:
// in show mode, with a song playing, it only says that it is locked; unlocked, the same control does it.
TEST(ShowMode, KeepsTheSongTheSoundAndTheMixFromEveryControlThatWouldDisturbThem) {
  const auto split = [](TestScreen& p) { p->sound_windows.split = true; };
  const auto cuts = [](TestScreen& p) { p->media.cuts_open = true; };
  const auto cuts_with_end = [](TestScreen& p) {
    p->settings.songs.cuts = {{p->playing.current->song.uid, 0, 6}};
    p->media.cuts_open = true;
  };
  const auto rhythm = [](TestScreen& p) { p->practice.rhythm = true; };
  const auto quick_queue = [](TestScreen& p) { open_overlay(p, OverlayPage::queue); };
  const auto locked_mix = [](TestScreen& p) { lock_song_mix(p); };
  const auto nothing = [](TestScreen&) {};
  const Disturbance controls[] = {
      {"split, a card", split, [](TestScreen& p) { p.screen().click("Speakers (2 ช่อง)"); }},
      {"split, another card", split, [](TestScreen& p) { p.screen().click("Desk (2 ช่อง)"); }},
      {"split, a preset", split, [](TestScreen& p) { p.screen().click("แยกกลอง"); }},
      {"split, its switch", split, [](TestScreen& p) { p.screen().click("การแยกเสียง: ปิด"); }},
      {"split, your own", split, [](TestScreen& p) { p.screen().click("เลือกเอง"); }},
      {"split, a mono pair", split,
       [](TestScreen& p) {
         p.screen().click({"โมโน", 0});
       }},
      {"cuts, end here", cuts,
       [](TestScreen& p) {
         p.screen().click({"ตั้งตรงนี้", 1});
       }},
      {"cuts, start here", cuts,
       [](TestScreen& p) {
         p.screen().click({"ตั้งตรงนี้", 0});
       }},
      // A later start, with no end stored: where the song begins again after a stop.
      {"cuts, a start a few seconds ahead", cuts, drag(start_field, {50, 100})},
      {"cuts, an end a few seconds ahead", cuts, drag(end_field, {50, 100})},
      // Down against the field's low end first, so that the drag's first frame changes nothing.
      {"cuts, an end dragged down, then ahead", cuts, drag(end_field, {-40, 40, 100})},
      // The start carries a stored end with it, frame after frame.
      {"cuts, a start dragged past the end", cuts_with_end, drag(start_field, {60, 120, 180})},
      {"rhythm, music left and the click right", rhythm,
       [](TestScreen& p) { p.screen().click("เพลงซ้าย · เมโทรนอมขวา"); }},
      {"rhythm, the click on a device of its own", rhythm,
       [](TestScreen& p) { p.screen().click("อุปกรณ์เสียงอื่น (เช่น USB)"); }},
      // The song would end at its last drum hit, with songs waiting. Show mode closes the window as it comes
      // on, and the menu opens it again.
      {"medley, the trim", nothing,
       [](TestScreen& p) {
         p->medley.window_open = true;
         p.screen().settle();
         p.screen().click("ตัดหัวท้าย + ใส่ลูกส่งอัตโนมัติ: ปิด (กดเพื่อเปิด)");
       }},
      {"quick queue, sing now", quick_queue,
       [](TestScreen& p) {
         p.screen().click({"ร้องเพลงนี้เลย", 0});
       }},
      {"quick queue, Enter", quick_queue, [](TestScreen& p) { p.screen().press(Key::enter); }},
      {"overlay queue, sing now", [](TestScreen& p) { turn_overlay_page(p, OverlayPage::queue); },
       [](TestScreen& p) { p.screen().press(Key::enter); }},
      {"overlay songs, sing now", [](TestScreen& p) { turn_overlay_page(p, OverlayPage::songs); },
       [](TestScreen& p) {
         p.screen().type("A3");
         p.screen().settle();
         p.screen().press(Key::enter, gui::shift);
       }},
      {"mixer, reset to defaults", nothing, [](TestScreen& p) { click_in_mixer(p, "", "รีเซ็ตค่าเริ่มต้น"); }},
      {"mixer, every strip on", nothing,
       [](TestScreen& p) {
         open_mixer(p);
         p.screen().settle();
         p.screen().right_click({fader_tip, 0});
         p.screen().click("เปิดเสียงทุกช่อง");
       }},
      {"mixer, the song's channels", nothing, [](TestScreen& p) { run_command(p, Command::reset_mixer); }},
      {"mixer, the kit's tuning", nothing,
       [](TestScreen& p) {
         click_in_mixer(p, "กลอง", "จูนหนังกลอง");
         p.screen().click("รีเซ็ตทั้งชุด");
       }},
      {"mixer, unlock the song's mix", locked_mix,
       [](TestScreen& p) { click_in_mixer(p, "", "ล็อคอยู่ — กดเพื่อปลดล็อคก่อนแก้ไข"); }},
      {"master EQ, reset all", [](TestScreen& p) { p->mixer_window.master_eq_window = true; },
       [](TestScreen& p) { p.screen().click("รีเซ็ตทั้งหมด"); }},
  };
  for (const auto& [name, open, take] : controls) {
    for (const bool locked : {true, false}) {
      TestScreen player({}, {1600, 1000});
      player.sound_card.outputs = {"Speakers", "Desk"};
      player->settings.ui.advanced = true;
      start_song(player, player.write_song("A1"));
      queue_song(player, player.write_song("A2"));
      queue_song(player, player.write_song("A3"));
      player.scan_songs();
      ASSERT_TRUE(player.advance_until([&] { return show_of(player).song == "A1"; })) << name;
      player.advance(3);  // so that the place the song is at is past any cut's shortest length
      set_strip(player->synth, StripKind::channel, 9, {.mute = true});
      player->settings.master.eq_gains.assign(player->settings.master.eq_gains.size(), 6.0f);
      PerPiece<std::int32_t> tuned{};
      tuned[0] = 200;
      set_kit_tune(player->synth, tuned);
      open(player);
      set_show_lock(player, locked);
      player.screen().settle();
      player.take_toasts();
      const Show before = show_of(player);

      take(player);
      player.screen().settle();
      player.advance(0.5);
      if (locked) {
        const Show after = show_of(player);
        EXPECT_EQ(after.song, before.song) << name << " stops the song";
        EXPECT_EQ(config::to_json(after.settings), config::to_json(before.settings)) << name;
        EXPECT_TRUE(after.mix == before.mix) << name << " changes the mix";
        EXPECT_EQ(after.kit_tune, before.kit_tune) << name << " changes the kit's tuning";
        const auto routes = [](const Show& show) {
          return std::tie(show.split, show.mono_pairs, show.own_synth, show.click_route, show.click_device);
        };
        EXPECT_TRUE(routes(after) == routes(before)) << name << " moves the music or the click";
        EXPECT_EQ(std::ranges::count(player.take_toasts(), locked_toast), 1) << name << " is told of once";
      } else {
        EXPECT_NE(show_of(player), before) << name << " does nothing unlocked";
      }
    }
  }
}

}  // namespace
}  // namespace zov::player
