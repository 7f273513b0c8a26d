#include "full/sound/sound_window.h"
#include "command/command.h"

#include <gmock/gmock.h>

#include "config/settings.h"
#include "full/sound/sound_parts.h"
#include "i18n/language.h"
#include "sound/sound_windows.h"
#include "support/test_screen.h"
#include "support/text_overlaps.h"
#include "synth/rack.h"
#include "zov_fixtures/instruments.h"
#include "zov_gui/icons.h"
#include "zov_i18n/tr.h"
#include "zov_synth/instrument/instrument.h"

namespace zov::player {
namespace {

using testing::ElementsAre;
using testing::Optional;
using testing::Pair;

// A bank of one melodic sound and three drum kits, in an order of its own.
std::string write_kits(TestScreen& player) {
  fixtures::FontSketch bank;
  bank.presets = {{.name = "Brush Kit", .bank = 128, .program = 40},
                  {.name = "Organ", .bank = 0, .program = 16},
                  {.name = "Standard", .bank = 128, .program = 0},
                  {.name = "Room", .bank = 128, .program = 8}};
  return player.folder.write("kits.sf2", fixtures::sound_font_file(bank));
}

std::size_t load(TestScreen& player, const std::string& path) {
  const auto slot = load_soundfonts(player->synth, path);
  EXPECT_TRUE(slot) << slot.error().message;
  player.wait_for([&] { return !is_rack_loading(player->synth); });
  return *slot;
}

TEST(SoundWindow, FitsThePanelToTheScreen) {
  EXPECT_EQ(ui::sound_panel_size({1920, 1080}), (gui::Vec2{1060, 660}));
  EXPECT_EQ(ui::sound_panel_size({900, 560}), (gui::Vec2{852, 464}));
  EXPECT_EQ(ui::sound_panel_size({900, 400}), (gui::Vec2{852, 360}));
}

TEST(SoundWindow, ChannelAndInstrumentRowsFitTheNarrowestWindow) {
  for (const auto language : {config::Lang::thai, config::Lang::english}) {
    TestScreen player({.settings = [&](config::Settings& settings) { settings.ui.language = language; }},
                      {900, 560});
    load(player, write_kits(player));
    auto& screen = player.screen();
    run_command(player, Command::sound_panel);
    for (const SoundPage page : {SoundPage::channels, SoundPage::instruments}) {
      player->sound_windows.panel->page = page;
      screen.settle();
      // The window's title stays where it is, so nothing of the page pushed the window aside, and the
      // lists end inside the window.
      EXPECT_GE(screen.rect_of(std::string(tr("เสียงและ SoundFont"))).left(), 24) << static_cast<int>(page);
      const gui::Rect window = gui::Rect::centered({450, 280}, ui::sound_panel_size({900, 560}));
      EXPECT_THAT(overlapping_texts(screen, window), testing::IsEmpty()) << static_cast<int>(page);
    }
  }
  use_language(config::Lang::thai);
}

TEST(SoundWindow, EscapeClosesAnOpenListFirstThenTheWindow) {
  TestScreen player;
  auto& screen = player.screen();
  screen.press(gui::Key::f, {.ctrl = true});
  screen.settle();
  ASSERT_TRUE(player->sound_windows.panel);
  screen.click("เครื่องดนตรี");
  screen.click("ตามแชนแนล");
  EXPECT_TRUE(screen.ctx().is_menu_open());
  screen.press(gui::Key::escape);
  screen.settle();
  EXPECT_TRUE(player->sound_windows.panel);
  screen.press(gui::Key::escape);
  screen.settle();
  EXPECT_FALSE(player->sound_windows.panel);
}

TEST(SoundWindow, AFontForAnInstrumentTakesItsOwnSoundOrItsFirstMelodicOne) {
  TestScreen player;
  const std::size_t kits = load(player, write_kits(player));
  auto& screen = player.screen();
  run_command(player, Command::sound_panel);
  player->sound_windows.panel->page = SoundPage::instruments;
  screen.settle();
  screen.click("ตามแชนแนล");
  const std::string row = fmt::format("{}  {}  ·  {}", icon::file_music, kits + 1,
                                      display_name(player->synth.rack.entries[kits]));
  // A bank's row tells where its file is.
  screen.hover(row);
  screen.advance(1.0);
  EXPECT_TRUE(screen.shows(player->synth.rack.entries[kits].path));
  screen.click(row);
  screen.settle();
  // Program 1 is not in the bank: its first melodic sound stands in, and never a kit.
  EXPECT_THAT(player->synth.rack.instruments, ElementsAre(Pair(0, PresetRef{kits, 0, 16})));
  EXPECT_TRUE(screen.shows("เปลี่ยนเสียง 1 เครื่องดนตรี"));
}

TEST(SoundWindow, LocksTheMainKitAndAClickOnNoLockClearsOneThatTheFontLacks) {
  TestScreen player;
  const std::size_t kits = load(player, write_kits(player));
  player->synth.rack.routing[drum_channel] = kits;
  apply_rack(player->synth);
  auto& screen = player.screen();
  run_command(player, Command::sound_panel);
  player->sound_windows.panel->page = SoundPage::drums;
  screen.settle();
  screen.wheel("แยกเสียงกลองแต่ละชิ้น", -40);
  screen.settle();
  // Sorted by bank and program: Standard, Room, Brush Kit.
  EXPECT_TRUE(screen.shows("Standard"));
  screen.click("Room");
  EXPECT_THAT(player->synth.rack.drum_lock, Optional(Pair(128, 8)));
  EXPECT_TRUE(screen.shows("กลองล็อกอยู่"));

  player->synth.rack.drum_lock.emplace(128, 99);
  screen.settle();
  screen.click("ไม่ล็อก — ใช้ชุดที่เพลงเลือก");
  EXPECT_EQ(player->synth.rack.drum_lock, std::nullopt);
  EXPECT_TRUE(screen.shows("กลองตามเพลง"));
}

TEST(SoundWindow, PresetListsFilterByKindAndSortByLabel) {
  synth::Instrument font;
  font.presets = {{.name = "Kit", .bank = 128, .program = 0},
                  {.name = "Zither", .bank = 0, .program = 5},
                  {.name = "Alto", .bank = 0, .program = 5},
                  {.name = "Piano", .bank = 0, .program = 0}};
  const auto labels = [](const std::vector<PresetLabel>& list) {
    std::vector<std::string> texts;
    for (const auto& item : list) texts.push_back(item.label);
    return texts;
  };
  EXPECT_THAT(labels(ui::font_presets(&font, PresetFilter::melodic)),
              ElementsAre("000:000  Piano", "000:005  Alto", "000:005  Zither"));
  EXPECT_THAT(labels(ui::font_presets(&font, PresetFilter::drums)), ElementsAre("128:000  Kit"));
  font.presets.erase(font.presets.begin());
  EXPECT_EQ(ui::font_presets(&font, PresetFilter::drums).size(), 3u);  // a file without kits offers all
  EXPECT_TRUE(ui::font_presets(nullptr, PresetFilter::melodic).empty());
}

}  // namespace
}  // namespace zov::player
