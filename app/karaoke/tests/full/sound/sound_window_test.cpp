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
#include "ui/skin/palette.h"
#include "ui/style/style.h"
#include "zov_fixtures/instruments.h"
#include "zov_gui/draw_list.h"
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
  EXPECT_EQ(ui::sound_panel_size({1920, 1080}, {1920, 1002}), (gui::Vec2{1060, 660}));
  EXPECT_EQ(ui::sound_panel_size({1280, 780}, {1280, 702}), (gui::Vec2{1060, 660}));
  // the bar stays in reach
  EXPECT_EQ(ui::sound_panel_size({900, 560}, {900, 482}), (gui::Vec2{852, 446}));
  EXPECT_EQ(ui::sound_panel_size({900, 400}, {900, 322}), (gui::Vec2{852, 286}));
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
      const gui::Rect window = screen.ctx().area_rect(gui::Id("sound-panel")).value();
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

// The chosen family wears the switched-on green at alpha 92, which is (17, 77, 41) once premultiplied: its
// green alone, before the window beneath adds any, is 77.
TEST(SoundWindow, TheChosenFamilyWearsTheSwitchedOnGreen) {
  TestScreen player;
  load(player, write_kits(player));
  auto& screen = player.screen();
  run_command(player, Command::sound_panel);
  player->sound_windows.panel->page = SoundPage::instruments;
  screen.settle();
  const gui::Color fill = fill_before(screen, "Piano");
  EXPECT_GE(fill.g, 77);
  EXPECT_GT(fill.g, fill.r + 40);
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

// A piece on a file that did not load keeps its kit list, empty, beside its caption.
TEST(SoundWindow, APieceOnAFileThatDidNotLoadStillShowsItsKitList) {
  TestScreen player;
  const std::string broken = player.folder.write("broken.sf2", "not a sound bank");
  const auto slot = load_soundfonts(player->synth, broken);
  ASSERT_TRUE(slot);
  player.wait_for([&] { return !is_rack_loading(player->synth); });
  ASSERT_EQ(player->synth.rack.entries[*slot].font, nullptr);
  player->synth.rack.pieces[0] = PresetRef{*slot, 128, 0};
  auto& screen = player.screen();
  run_command(player, Command::sound_panel);
  player->sound_windows.panel->page = SoundPage::drums;
  screen.settle();
  const auto dashes = [&] { return std::ranges::count(screen.texts(), std::string("—")); };
  // The caption's name and the list's shown text.
  EXPECT_EQ(dashes(), 2);
  screen.click(gui::Target("—", 1));
  EXPECT_TRUE(screen.ctx().is_menu_open());
}

// In a file list, an entry that is neither loading nor failed reads as a loaded one, in its own colour,
// though it cannot be chosen yet; a failed one is dim.
TEST(SoundWindow, AFileNotYetLoadingIsListedInItsOwnColourAndAFailedOneDim) {
  TestScreen player;
  load(player, write_kits(player));
  load(player, player.folder.write("broken.sf2", "not a sound bank"));
  const std::size_t spare_slot = player->synth.rack.entries.size();
  player->synth.rack.entries.push_back({.path = player.folder / "Spare.sf2"});
  auto& screen = player.screen();
  run_command(player, Command::sound_panel);
  player->sound_windows.panel->page = SoundPage::channels;
  screen.settle();
  const std::string first =
      fmt::format("{}  1  ·  {}", icon::file_music, display_name(player->synth.rack.entries[0]));
  screen.click(gui::Target(first, 0));
  screen.settle();
  ASSERT_TRUE(screen.ctx().is_menu_open());
  const auto colour_of = [&](std::string_view name) -> std::optional<gui::Color> {
    for (const gui::DrawList* layer : screen.output().main.layers) {
      for (const auto& text : layer->texts()) {
        if (text.text.find(name) != std::string_view::npos && text.text.find("·") != std::string_view::npos)
          return text.color;
      }
    }
    return std::nullopt;
  };
  const auto spare = colour_of("Spare");
  const auto broken = colour_of("broken");
  ASSERT_TRUE(spare && broken);
  EXPECT_NE(*spare, *broken);
  // Both are drawn faded, as rows that cannot be chosen; the idle one in the hue of its slot.
  const auto seen = spare->straight();
  const gui::Color own = ui::slot_color(spare_slot);
  EXPECT_NEAR(seen[0], own.r, 2);
  EXPECT_NEAR(seen[1], own.g, 2);
  EXPECT_NEAR(seen[2], own.b, 2);
}

// A slot wears the accent and the sung colour of the skin in force, not those of the skin first shown.
TEST(SoundWindow, SlotColoursFollowTheSkinInForce) {
  TestScreen player;
  gui::Context& ctx = player.screen().ctx();
  for (const config::Skin skin : {config::Skin::classic, config::Skin::christmas, config::Skin::classic}) {
    ui::set_palette(ctx, ui::skin_palette(skin));
    EXPECT_EQ(ui::slot_color(0), ui::palette().accent) << static_cast<int>(skin);
    EXPECT_EQ(ui::slot_color(9), ui::palette().sung) << static_cast<int>(skin);
    EXPECT_EQ(ui::slot_color(2), gui::Color::hex(0xA78BFA));
  }
}

}  // namespace
}  // namespace zov::player
