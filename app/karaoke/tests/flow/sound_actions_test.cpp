/*
 * Checks how playback survives trouble with sound: commands that reset it, sound cards that go and
 * come, underruns, and drums switched to WAV files. The tests act on the fake sound card or the
 * engine's counters, call the check that the player would run, and read the result from the
 * toasts, the settings and the song's position. Toasts are taken after each step, so that each
 * expectation covers that step alone.
 */
#include "sound/sound_actions.h"
#include "command/command.h"

#include <gmock/gmock.h>

#include "flow_player.h"
#include "sound/audio_io.h"
#include "synth/output.h"
#include "synth/rack.h"
#include "zov_synth/engine/engine_live.h"

namespace zov::player {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

TEST(SoundReset, LeavesAPlayingSongPlaying) {
  for (const auto what : {Command::cut_hanging_notes, Command::reload_instruments}) {
    FlowPlayer player;
    start_song(player, player.write_song("A1"));
    player.advance(1);
    run_command(player, what);
    player.advance(1.2);
    // The peak is cleared 1.2 s after the command, so the notes heard before it do not count. The
    // position must come to 1 + 1.2 + 0.3 = 2.5, as if nothing had happened.
    player.sound_card.peak = 0;
    player.advance(0.3);
    EXPECT_NEAR(player.position(), 2.5, 0.03);
    EXPECT_GT(player.sound_card.peak, 0);
  }
}

TEST(AudioOutput, TellsOfALossOnceAndPlaysOnWithWhateverCardComes) {
  FlowPlayer player;
  // The chosen card is not there at first, so the song plays on "Speakers", the one unplugged
  // below.
  player->settings.outputs.device = "Mixer";
  start_song(player, player.write_tune("A1", {.last_note = 200}));
  player.advance(1);

  player.sound_card.unplug("Speakers");
  check_audio_output(player);
  // The second check finds the same loss and must add no toast.
  check_audio_output(player);
  EXPECT_THAT(player.take_toasts(), ElementsAre(StartsWith("! เสียงหลุด")));

  player.sound_card.outputs = {"Speakers"};
  check_audio_output(player);
  // Sound is back on a card that was not the chosen one, and the toast says so.
  EXPECT_THAT(player.take_toasts(), ElementsAre(StartsWith("การ์ดเสียงที่เลือกไม่อยู่")));

  // Now both cards are there, and the player moves to the chosen one although the other still
  // works.
  player.sound_card.outputs.push_back("Mixer");
  check_audio_output(player);
  EXPECT_THAT(player.take_toasts(), ElementsAre(StartsWith("เชื่อมต่อเสียงใหม่แล้ว: Mixer")));
  player.advance(0.5);
  // About 1.5 s: the song went on from where the loss found it, not from its beginning.
  EXPECT_GT(player.position(), 1.4);
  EXPECT_TRUE(is_song_running(player));
}

// The first start finds no sound card, which comes a little later: the toast that said so goes with it.
TEST(AudioOutput, ASoundCardThatComesTakesBackTheWordThatThereWasNone) {
  // Left unstarted so that the cards can be taken away before the first look for one.
  TestApp player({.started = false});
  player.sound_card.outputs.clear();
  player.start();
  ASSERT_EQ(player->synth.outputs.output, OutputKind::silent);

  player.sound_card.outputs = {"Speakers"};
  check_audio_output(player);
  const auto toasts = player.take_toasts();
  EXPECT_THAT(toasts, Not(Contains(StartsWith("! ไม่มีเสียงออก"))));
  EXPECT_THAT(toasts, Contains(StartsWith("เชื่อมต่อเสียงใหม่แล้ว: Speakers")));
}

TEST(Stutter, LightensTheLoadOneStepAtATime) {
  FlowPlayer player;
  App& app = player;
  app.settings.engine.lowspec = false;
  app.settings.engine.audio_steady = config::AudioSteady::normal;
  start_song(app, player.write_tune("A1"));
  // Lets time pass without underruns, then adds some at that same moment; each call thus gives one
  // burst at a known time. The result is the steadiness step and whether the light mode is on.
  const auto stutter = [&](double later, std::uint64_t underruns) {
    app.now += later;
    audio_stutter_advice(app);
    app.synth.live.xruns.store(app.synth.live.xruns.load() + underruns);
    audio_stutter_advice(app);
    return std::pair<int, bool>(static_cast<int>(app.settings.engine.audio_steady),
                                app.settings.engine.lowspec);
  };

  // Two underruns are too few, and two more 16 s later do not add to them. One more a second after
  // that makes three close together, which takes the first step.
  EXPECT_EQ(stutter(0, 2), std::pair(0, false));
  EXPECT_EQ(stutter(16, 2), std::pair(0, false));
  EXPECT_EQ(stutter(1, 1), std::pair(1, false));
  // Three underruns 19 s after a step change nothing; 21 s after it they bring the next. The steps
  // come in turn: steadier, light mode, steadier still.
  EXPECT_EQ(stutter(19, 3), std::pair(1, false));
  EXPECT_EQ(stutter(2, 3), std::pair(1, true));
  EXPECT_EQ(stutter(21, 3), std::pair(2, true));
  player.take_toasts();
  stutter(21, 3);
  EXPECT_THAT(player.take_toasts(), IsEmpty());

  // The longer buffer waits for a moment at which the break is not heard.
  stop(app);
  audio_stutter_advice(app);
  EXPECT_THAT(player.take_toasts(), ElementsAre(StartsWith("เชื่อมต่อเสียงใหม่แล้ว")));
}

TEST(WavDrums, TakeOverTheDrumChannelWhileTheyAreOn) {
  FlowPlayer player;
  toggle_wav_drums(player, true);
  EXPECT_THAT(player.take_toasts(), ElementsAre(StartsWith("! ไม่พบโฟลเดอร์ zov Drums")));

  // Four letters are no playable sound, but enough here, where the routing is checked and not what
  // is heard.
  player.folder.write("program/zov Drums/36 Kick.wav", "RIFF");
  toggle_wav_drums(player, true);
  // The drum channel is sent to the rack's entry 1; switching off sends it back to 0 and takes the
  // added entry away.
  EXPECT_EQ(player->synth.rack.routing[drum_channel], 1u);
  toggle_wav_drums(player, false);
  EXPECT_EQ(player->synth.rack.routing[drum_channel], 0u);
  EXPECT_EQ(player->synth.rack.entries.size(), 1u);
}

TEST(WavDrums, APiecesOwnFileSwitchesTheFreeKitOn) {
  FlowPlayer player;
  // Clearing a piece's file, or naming one for a piece number out of range, must not switch the
  // free kit on.
  set_rack_font(player, 2, std::nullopt);
  set_rack_font(player, 14, "beyond.wav");
  EXPECT_FALSE(player->settings.kit.free);
  set_rack_font(player, 2, "hat.wav");
  EXPECT_TRUE(player->synth.rack.kit_free);
  EXPECT_EQ(player->settings.kit.files.at(2), "hat.wav");
}

}  // namespace
}  // namespace zov::player
