/*
 * Plugs, unplugs and silences devices on a fake sound card while advancing the player by set
 * spans, and checks that the output and the microphone recover without the user's help. Tests that
 * need devices listed at startup create the player unstarted, fill the card's lists and then start
 * it. Taking the toasts empties them, so each check sees just what was told since the last one.
 */
#include <gmock/gmock.h>

#include "config/settings.h"
#include "flow/start_song.h"
#include "sound/audio_io.h"
#include "support/test_app.h"
#include "synth/output.h"
#include "synth/transport.h"
#include "zov_synth/engine/engine_live.h"
#include "zov_synth/mic/mic_shared.h"

namespace zov::player {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

TEST(OutputWatch, AnUnpluggedDeviceIsReplacedAndTakenBackWhenItReturns) {
  // The stored name is only a part of "USB Mixer" and in another case, yet it is enough to find
  // that device again below.
  TestApp player({.settings = [](auto& settings) { settings.outputs.device = "usb"; }, .started = false});
  player.sound_card.outputs = {"Speakers", "USB Mixer"};
  player.start();
  player.finish_starting();
  start_song(player, player.write_song("A"));
  player.advance(1);

  player.sound_card.unplug("USB Mixer");
  ASSERT_TRUE(player.advance_until([&] { return !player.sound_card.in_use().empty(); }, 5));
  EXPECT_THAT(player.sound_card.in_use(), ElementsAre("Speakers"));
  EXPECT_THAT(player.take_toasts(), ElementsAre(StartsWith("การ์ดเสียงที่เลือกไม่อยู่")));
  // Clears the peak left from the first device, so that the reading below proves sound on the
  // replacement.
  player.sound_card.peak = 0;
  player.advance(1.5);
  // One second played before the unplugging and 1.5 after the replacement opened: near 2.5, the
  // song kept its place.
  EXPECT_NEAR(song_position(player->synth), 2.5, 0.1);
  EXPECT_GT(player.sound_card.peak, 0.01f);

  player.sound_card.outputs.push_back("USB Mixer");
  player.advance(16);
  EXPECT_THAT(player.sound_card.in_use(), ElementsAre("USB Mixer"));
}

// This build has no ASIO, as when its driver is missing: the choice goes, with the device chosen for it.
TEST(OutputWatch, AStoredChoiceOfAsioGivesWayToTheSystemsSound) {
  // Used twice, on the settings before the start and on the running player, as both ways of
  // opening the sound must give the choice up.
  const auto choose_asio = [](config::Settings& settings) {
    settings.outputs.asio = true;
    settings.outputs.device = "USB Mixer";
  };
  TestApp player({.settings = choose_asio, .started = false});
  player.sound_card.outputs = {"Speakers", "USB Mixer"};
  player.start();
  EXPECT_FALSE(player->settings.outputs.asio);
  EXPECT_EQ(player->settings.outputs.device, std::nullopt);
  EXPECT_THAT(player.take_toasts(), testing::Contains(StartsWith("! เปิด ASIO ไม่ได้")));

  choose_asio(player->settings);
  restart_audio(player, show_pass(player, LockedButton::sound_output).value());
  EXPECT_FALSE(player->settings.outputs.asio);
  EXPECT_THAT(player.take_toasts(), testing::Contains(StartsWith("! เปิด ASIO ไม่ได้")));
}

TEST(MicrophoneWatch, OpensAnInputThatTurnsUpAndSwitchesOnAtASustainedVoice) {
  TestApp player({.settings = [](auto& settings) { settings.mic.auto_on = true; }});
  synth::MicShared& mic = *player->synth.live.mic;
  // Holds the first input's peak at one level for a while, then tells whether the voice strip is
  // on.
  const auto hear = [&](float peak, double seconds) {
    mic.input_meters[0] = peak;
    player.advance(seconds);
    return mic.param(synth::voice_strip, synth::MicParam::on) > 0;
  };
  player.advance(1);
  EXPECT_THAT(player.take_toasts(), ElementsAre());
  player.sound_card.inputs = {"Microphone"};
  player.advance(3.5);
  EXPECT_TRUE(player->settings.mic.enabled);

  // The voice must last. 0.2 s is too short, and the quiet second at 0.04 starts the count afresh,
  // so the next 0.2 s fails too, though the loud time adds up to 0.4 s. With 0.15 s more it has
  // run 0.35 s unbroken, and the strip goes on.
  EXPECT_FALSE(hear(0.5f, 0.2));
  EXPECT_FALSE(hear(0.04f, 1));
  EXPECT_FALSE(hear(0.5f, 0.2));
  EXPECT_TRUE(hear(0.5f, 0.15));
}

// Unplugged, or still listed but silent: the input is told lost, and opened again once it answers.
TEST(MicrophoneWatch, ALostInputIsToldAndOpenedAgainWhenItIsBack) {
  TestApp player({.started = false});
  player.sound_card.inputs = {"USB Mic"};
  player.start();
  player.finish_starting();
  ASSERT_TRUE(open_mic(player.app()));
  player.advance(5);
  ASSERT_EQ(player->synth.outputs.mic_error, std::nullopt);

  // The silent device comes first, then the unplugged one. Each pass ends with the input open
  // again, which the next pass needs as its start.
  for (const bool unplugged : {false, true}) {
    if (unplugged) {
      player.sound_card.unplug("USB Mic");
    } else {
      player.sound_card.unanswering = {"USB Mic"};
    }
    ASSERT_TRUE(player.advance_until([&] { return !mic_stream(player->synth); }, 6)) << unplugged;
    EXPECT_EQ(player->synth.outputs.mic_error, "the input device has gone away");
    EXPECT_FALSE(player->settings.mic.enabled);
    EXPECT_THAT(player.take_toasts(), ElementsAre(StartsWith("! ไมค์หลุด")));
    player.advance(10);
    if (unplugged) {
      EXPECT_FALSE(mic_stream(player->synth)) << "not while it is gone";
    }
    EXPECT_THAT(player.take_toasts(), ElementsAre()) << "told once";

    // Undoes both kinds of loss, whichever this pass used; the other line changes nothing.
    player.sound_card.unanswering.clear();
    player.sound_card.inputs = {"USB Mic"};
    ASSERT_TRUE(player.advance_until([&] { return mic_stream(player->synth) != nullptr; }, 6));
    player.advance(1);
    EXPECT_TRUE(player->settings.mic.enabled);
    EXPECT_THAT(player.take_toasts(), ElementsAre(StartsWith("เจออุปกรณ์รับเสียงแล้ว")));
  }
}

}  // namespace
}  // namespace zov::player
