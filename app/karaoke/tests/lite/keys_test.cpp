// The keys and the menu entries of the full player's windows, which the lite player lacks.
#include <gmock/gmock.h>

#include "app/shell.h"
#include "config/settings.h"
#include "flow/now_playing.h"
#include "flow/start_song.h"
#include "lite/lite_ids.h"
#include "mix/mixer_window.h"
#include "rhythm/practice_windows.h"
#include "search/overlay.h"
#include "search/search_box.h"
#include "setlist/set_list_panel.h"
#include "sound/sound_windows.h"
#include "support/lite_screen.h"
#include "synth/transport.h"
#include "zov_fixtures/songs.h"

namespace zov::player::lite {
namespace {

using gui::alt;
using gui::ctrl;
using gui::Key;
using gui::shift;
using testing::HasSubstr;
using testing::IsEmpty;

// A host whose settings the full player left in advanced mode, with its tour still to see.
struct SingingLite : LiteScreen {
  // Leaves the player in the middle of a song with no toasts waiting. The keys under test then act
  // on something that plays, and a toast found later comes from the test's own steps.
  SingingLite()
      : LiteScreen({.settings = [](config::Settings& settings) {
          settings.ui.advanced = true;
          settings.ui.tour_done = false;
        }}) {
    start_song(*this, write_song("A1"));
    // Waits for the song's own position to move, not just for time to pass, so the song is truly
    // sounding when a test begins.
    advance_until([&] { return song_position(app().synth) >= 0.1; });
    take_toasts();
  }
  LitePage page() { return kept::page.get(screen().ctx()); }
  bool plays() { return app().synth.transport.play_state == PlayState::playing; }
  // Opens the menu with a right click and picks an entry. The first settle lays the menu out so
  // that the entry can be found; the second lets its effect reach the screen.
  void menu_entry(std::string_view entry) {
    screen().right_click(gui::Vec2{500, 300});
    screen().settle();
    screen().click(entry);
    screen().settle();
  }
};

TEST(LiteKeys, TheAdvancedModesKeysDoNothingAndALetterSearches) {
  SingingLite player;
  const struct {
    Key key;
    gui::Modifiers modifiers;
  } advanced_keys[] = {{Key::f12, {}},    {Key::f4, {}},     {Key::f10, {}},     {Key::m, alt},
                       {Key::insert, {}}, {Key::del, {}},    {Key::page_up, {}}, {Key::page_down, {}},
                       {Key::k, ctrl},    {Key::f12, shift}, {Key::f12, ctrl}};
  for (const auto& [key, modifiers] : advanced_keys) player.screen().press(key, modifiers);
  // Lets time run on, so that a key with a delayed effect would show it before the checks.
  player.advance(0.05);
  // The settings were loaded with advanced mode on, so finding it off means that lite itself
  // cleared it.
  EXPECT_FALSE(player->settings.ui.advanced);
  EXPECT_EQ(player->synth.transport.key, 0);
  EXPECT_EQ(player->synth.transport.speed, 1);
  EXPECT_FALSE(player->practice.rhythm || player->practice.pads);
  EXPECT_FALSE(player->overlay.open);
  EXPECT_THAT(player.take_toasts(), IsEmpty());

  // A plain letter does land in the search, which proves that the silence above is not a keyboard
  // that reaches nothing.
  player.screen().type("z");
  EXPECT_EQ(player->search.query, "z");
}

TEST(LiteKeys, SettingsAndSoundOpenTheHelpPageAndTheOtherWindowsKeysDoNothing) {
  SingingLite player;
  for (const auto key : {Key::f, Key::comma}) {
    // Escape and the return to the stage undo the round before. Without them the help page would
    // still be open from Ctrl F, and the check for Ctrl comma would pass whatever that key did.
    player.screen().press(Key::escape);
    kept::page.set(player.screen().ctx(), LitePage::stage);
    player.screen().press(key, ctrl);
    player.screen().settle();
    EXPECT_EQ(player.page(), LitePage::help);
    EXPECT_FALSE(player->overlay.open || player->sound_windows.panel);
  }
  for (const Key key : {Key::d, Key::e, Key::p, Key::up}) player.screen().press(key, ctrl);
  EXPECT_FALSE(player->settings.stage.second_screen.open || player->setlist.open ||
               player->mixer_window.open);

  // F7 still works in lite: the song that the fixture started no longer plays after it.
  player.screen().press(Key::f7);
  player.advance(0.05);
  EXPECT_FALSE(player.plays());
}

// The stage's type-to-search is hidden under the queue and help pages: typing there and Enter would sing a
// song that nobody saw picked.
TEST(LiteKeys, TypingOverAPageThatHidesTheStageSearchesNothing) {
  // No song is started here, so any current song at the end must have come from Enter.
  LiteScreen player;
  player.write_song({.id = "L1", .title = "รักเธอ"});
  // Puts the song where the search can find it. Its title begins with the text typed below, so a
  // search that did run would have a match to sing.
  player.scan_songs();
  auto& screen = player.screen();
  for (const LitePage page : {LitePage::queue, LitePage::help}) {
    kept::page.set(screen.ctx(), page);
    screen.type("รัก");
    screen.press(Key::enter);
    screen.settle();
    EXPECT_EQ(player->search.query, "") << int(page);
    EXPECT_FALSE(player->playing.current) << int(page);
  }
}

TEST(LiteKeys, TheMenuLeavesOutMissingWindowsAndSwitchesShowModeBothWays) {
  SingingLite player;
  player.screen().right_click(gui::Vec2{500, 300});
  player.screen().settle();
  for (const char* absent : {"เพลงและคิว", "ควบคุมไฟเวที…", "เกี่ยวกับ"}) {
    EXPECT_FALSE(player.screen().shows_whole(absent)) << absent;
  }
  // Closes the menu, since menu_entry opens its own.
  player.screen().press(Key::escape);

  // The entry for the guided tour leads to the help page in lite.
  player.menu_entry("แนะนำการใช้งาน");
  EXPECT_EQ(player.page(), LitePage::help);
  EXPECT_FALSE(player->settings.ui.tour_done);  // as the file had it: nothing reads it here
  kept::page.set(player.screen().ctx(), LitePage::stage);

  // The entry keeps the same words whether the lock is on or off, so picking it twice switches the
  // mode on and then off again.
  player.menu_entry("เปิดโหมดแสดง (ล็อกปุ่มอันตราย)");
  EXPECT_TRUE(player->shell.show_lock);
  EXPECT_THAT(player.take_toasts(), testing::Contains(HasSubstr("Ctrl Shift P")));
  player.menu_entry("เปิดโหมดแสดง (ล็อกปุ่มอันตราย)");
  EXPECT_FALSE(player->shell.show_lock);
}

}  // namespace
}  // namespace zov::player::lite
