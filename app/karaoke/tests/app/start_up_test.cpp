/*
 * Checks what a start makes of the command line, the stored settings, the sound files and the
 * sound card. Tests that must first prepare files, devices or the renderer build the player with
 * `started = false` and call `start` themselves; a repeated `start` stands for the next run on the
 * same data folder. Troubles are read back as toasts, since the player is expected to go on in
 * spite of them.
 */
#include <gmock/gmock.h>

#include "app/life_cycle.h"
#include "app/shell.h"
#include "config/settings.h"
#include "support/test_app.h"
#include "synth/mixer.h"
#include "synth/output.h"
#include "synth/rack.h"
#include "zov_base/file.h"
#include "zov_base/folder.h"
#include "zov_test/results.h"

namespace zov::player {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Field;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Matches a rack entry by its path alone, whatever its other fields hold.
auto entry(const std::string& path) {
  return Field(&RackEntry::path, path);
}

TEST(StartUp, SoundFilesOfTheCommandLineReplaceTheRackAndItsRouting) {
  // The stored routing is 1 throughout, so the zeros found later can only come from the new rack
  // having reset it.
  TestApp player({.settings = [](auto& settings) { settings.sounds.routing.fill(1); }, .started = false});
  const auto first = player.write_bank("first.sf2");
  const auto second = player.write_bank("second.sf2");

  player.start({.soundfonts = {first, second}});

  EXPECT_THAT(player->synth.rack.entries, ElementsAre(entry(first), entry(second)));
  EXPECT_THAT(player->synth.rack.routing, testing::Each(0));
}

TEST(StartUp, OnlyAFirstRunTakesASharedSoundFont) {
  TestApp player({.started = false});
  // Without the program's own banks, the shared one is the only bank that could get into the rack.
  test::must(remove_folder(player.folder / "program/soundfonts"));
  const auto shared = player.write_bank("program/shared/band.sf2");

  player.start();
  EXPECT_THAT(player->synth.rack.entries, ElementsAre());
  // The settings file is what marks a later run. While it is there the empty rack is left empty;
  // once it is gone, the next start counts as the first and takes the shared bank.
  test::must(remove_file(player.folder / "data/config.json"));
  player.start();
  EXPECT_THAT(player->synth.rack.entries, ElementsAre(entry(shared)));
}

TEST(StartUp, AProBankStaysInTheRackFromRunToRun) {
  TestApp player({.started = false});
  const auto pro = player.write_bank("program/soundfonts/ZovPro.sf2");
  player.start({.soundfonts = {player.write_bank("zov_default.sf2")}});
  save(player);
  // This start names no sound files. The bank from the earlier command line is gone again, while
  // the one in the program's folder is still in the rack.
  player.start();

  EXPECT_THAT(player->synth.rack.entries, ElementsAre(entry(pro)));
}

TEST(StartUp, WhatCannotBeHadIsToldAndThePlayerGoesOn) {
  TestApp player({.started = false});
  player.folder.write("data/config.json", "{ damaged");
  player.sound_card.outputs.clear();
  // The capitals differ from those in the driver notice test, and drawing must turn light all the
  // same.
  player.host.renderer = "OpenGL (SDL) · LLVMpipe (256 bits)";

  player.start();

  EXPECT_THAT(player.take_toasts(),
              testing::IsSupersetOf({StartsWith("! อ่านไฟล์ตั้งค่าไม่ได้"), StartsWith("! ไม่มีเสียงออก")}));
  EXPECT_EQ(player->synth.outputs.output, OutputKind::silent);
  EXPECT_TRUE(draws_lightly(player));
}

TEST(StartUp, TheDriverNoticeSpeaksOfTheSystemThatTheProgramRunsOn) {
  using platform::System;
  EXPECT_THAT(software_renderer_notice(System::windows), HasSubstr("(Windows วาดจอเองแบบช้า)"));
  EXPECT_THAT(software_renderer_notice(System::windows), HasSubstr("Windows Update"));
  EXPECT_THAT(software_renderer_notice(System::gnu_linux), Not(HasSubstr("Windows")));

  TestApp player({.started = false});
  player.host.renderer = "OpenGL (SDL) · llvmpipe (LLVM 15.0.6, 256 bits)";
  player.start();
  // Only the end of the toast is compared, as a mark may stand before the text. The notice is
  // asked for the system at hand, so the test holds on each of them.
  EXPECT_THAT(player.take_toasts(), Contains(EndsWith(software_renderer_notice(platform::this_system()))));
}

TEST(StartUp, AClickDeviceThatIsGoneFallsBackToTheMix) {
  TestApp player({.settings =
                      [](auto& settings) {
                        settings.outputs.click_route = synth::ClickRoute::device;
                        settings.outputs.click_device = "Headphones";
                      },
                  .started = false});
  player.start();

  // The toast names the stored device, so that the user can tell which one is missing. The click
  // then joins the mix rather than falling silent.
  EXPECT_THAT(player.take_toasts(), Contains(StartsWith("! เปิดอุปกรณ์เสียงของเมโทรนอมไม่ได้ (Headphones)")));
  EXPECT_EQ(player->synth.outputs.click_route, synth::ClickRoute::mixed);
}

TEST(StartUp, AStoredValueBeyondItsRangeIsBoundOnlyWhereItIsUsed) {
  TestApp player({.settings = [](auto& settings) { settings.engine.audio_steady = config::AudioSteady{5}; }});

  // The stored 5 is cut to 2 on its way to the mixer, while the settings keep the 5 as it was
  // read.
  EXPECT_EQ(player->synth.mixer.audio_steady, 2);
  EXPECT_EQ(static_cast<int>(player->settings.engine.audio_steady), 5);
}

TEST(StartUp, OldDefaultsAreBroughtUpToDateOnlyOnce) {
  constexpr config::LyricColors old_colors = {{244, 244, 244}, {255, 176, 59}, {255, 106, 61}, {21, 21, 21}};
  // This player starts within its constructor, so the old colours have already been replaced by
  // the time of the first check, and the second kit piece has its newer tuning and equaliser.
  TestApp player({.settings = [&](auto& settings) { settings.lyrics.colors = old_colors; }});
  EXPECT_EQ(player->settings.lyrics.colors, config::LyricColors{});
  EXPECT_EQ(player->synth.mixer.kit_tune[1], -250);
  EXPECT_EQ(player->synth.mixer.kit[1].eq_mid_db, -4);

  // The same old values are now the user's own choice. The update has been done once and the save
  // has recorded that, so the next start must leave them alone.
  player->settings.lyrics.colors = old_colors;
  set_kit_tune(player->synth, {});
  set_strip(player->synth, StripKind::piece, 1, {});
  save(player);
  player.start();
  EXPECT_EQ(player->settings.lyrics.colors, old_colors);
  EXPECT_EQ(player->synth.mixer.kit_tune[1], 0);
  EXPECT_TRUE(player->synth.mixer.kit[1].eq_off);
}

}  // namespace
}  // namespace zov::player
