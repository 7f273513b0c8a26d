#include "midi/midi_io.h"

#include "config/settings.h"
#include "midi/midi_in.h"
#include "midi/unstarted_systems.h"
#include "support/test_app.h"
#include "synth/mixer.h"
#include "synth/synth_rig.h"
#include "test_ports.h"
#include "zov_synth/engine/engine_live.h"

namespace zov::player {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::StartsWith;

// The settings page asks show mode's door before it opens another output; these are unlocked.
void choose_output(App& app, std::optional<std::string> name) {
  open_midi_out(app, std::move(name), show_pass(app, LockedButton::sound_output).value());
}

struct MidiPorts : testing::Test {
  MidiPorts() {
    player.host.midi = &ports;
    player.start();
    player.take_toasts();
    start_output(player->synth, {});
  }

  // All that the module is sent up to that message.
  TestPorts::Messages sent_until(const std::string& last) {
    TestPorts::Messages all;
    player.wait_for([&] {
      std::ranges::move(ports.take(), std::back_inserter(all));
      return std::ranges::count(all, last) > 0;
    });
    return all;
  }

  TestPorts ports;
  TestApp player{{.started = false}};
};

TEST_F(MidiPorts, AModuleChosenInMidSongIsResetAndCaughtUp) {
  SynthControl& synth = player->synth;
  fixtures::MidiTrack track;
  track.program(0, 0, 40).note(480, 96, 1, 0x30).note(480, 96, 8, 0x30).note(490, 96, 0, 0x30);
  set_song(synth, song_of(track), nullptr);
  set_master_volume(synth, 0.4f);
  play(synth);
  player.advance(0.2);

  choose_output(player, "Module");
  EXPECT_THAT(player.take_toasts(), Contains("MIDI Output: Module"));
  EXPECT_EQ(player->settings.midi.out, "Module");
  set_strip(synth, StripKind::channel, 0, {.solo = true});
  set_strip(synth, StripKind::channel, 8, {.solo = true});
  set_melody_off(synth, true);
  player.advance(0.35);

  const auto sent = sent_until("90 30 64");
  EXPECT_EQ(sent.front(), "F0 7E 7F 09 01 F7");
  EXPECT_THAT(sent, testing::IsSupersetOf({"F0 7F 7F 04 01 00 20 F7", "C0 28"}));
  EXPECT_THAT(sent, Contains(StartsWith("9")).Times(1));
}

TEST_F(MidiPorts, AnOutputThatFailsLeavesTheSongToTheEngine) {
  for (const auto& [name, reason] : {std::pair("Gone", "Gone: ไม่พบอุปกรณ์"), {"Busy", "Busy: in use"}}) {
    choose_output(player, "Module");
    EXPECT_FALSE(player->synth.live.synth_on.load());
    choose_output(player, name);
    EXPECT_EQ(player.take_toasts().back(),
              fmt::format("! เปิด MIDI Output ไม่ได้ ใช้ ZOV Engine แทน — {}", reason));
    EXPECT_EQ(player->settings.midi.out, std::nullopt);
    EXPECT_TRUE(player->synth.live.synth_on.load());
  }
}

TEST_F(MidiPorts, AKeyboardPlaysWhereverTheSongGoes) {
  player->settings.retired.midi_in = "Keys";
  player->settings.midi.ins = {"Gone"};
  player->settings.midi.in_channel = 3;
  start_midi(player);
  EXPECT_THAT(player.take_toasts(), ElementsAre("! เปิด MIDI Input ไม่ได้ — Gone: ไม่พบอุปกรณ์"));
  EXPECT_THAT(player->settings.midi.ins, ElementsAre("Keys"));

  player.frame();
  const auto engine = command_queue(player->synth);
  while (engine->try_pop()) continue;
  ports.play("Keys", {0x90, 0x3C, 0x64});
  EXPECT_EQ(std::get<cmd::LiveMidi>(engine->try_pop().value()).message,
            (synth::MidiMessage{0x93, 0x3C, 0x64}));

  set_key(player->synth, 2);
  choose_output(player, "Module");
  ports.play("Keys", {0x90, 0x3C, 0x64});
  EXPECT_THAT(sent_until("93 3C 64"), Not(Contains("93 3E 64")));

  player->midi.midi_in->learning = true;
  open_midi_in(player, {"Gone"}, {});
  EXPECT_FALSE(player->midi.midi_in->learning);
}

// The inputs close while the output changes and open again by their names: one that cannot be is passed over
// without a word and stays named, so that the keyboard is found again once it is back.
TEST_F(MidiPorts, AnInputLostWhileTheOutputChangesIsKeptForItsReturn) {
  player->settings.midi.ins = {"Keys", "Module"};
  start_midi(player);
  player.take_toasts();
  ports.unplug("Keys");
  choose_output(player, "Module");
  EXPECT_THAT(player.take_toasts(), ElementsAre("MIDI Output: Module"));
  EXPECT_THAT(player->settings.midi.ins, ElementsAre("Keys", "Module"));
  ports.play("Keys", {0x90, 0x3C, 0x64});
  ports.play("Module", {0x90, 0x3E, 0x64});
  EXPECT_THAT(sent_until("90 3E 64"), Not(Contains("90 3C 64")));

  ports.plug_in("Keys");
  start_midi(player);
  ports.play("Keys", {0x90, 0x3C, 0x64});
  EXPECT_THAT(sent_until("90 3C 64"), Contains("90 3C 64"));

  // Learning waits on when no input comes back: only opening the inputs by hand ends it for want of one.
  player->midi.midi_in->learning = true;
  ports.unplug("Keys");
  ports.unplug("Module");
  player.take_toasts();
  choose_output(player, std::nullopt);
  EXPECT_THAT(player.take_toasts(), ElementsAre("MIDI Output: ZOV Engine"));
  EXPECT_THAT(player->settings.midi.ins, ElementsAre("Keys", "Module"));
  EXPECT_TRUE(player->midi.midi_in->learning);
}

TEST_F(MidiPorts, AreListedByNamesThatLastAndWithoutOurOwn) {
  EXPECT_THAT(midi_port_refresh(player->midi).inputs, ElementsAre("Module", "Keys", "Busy"));
  EXPECT_EQ(without_alsa_address("Piano:Piano MIDI 1 24:0"), "Piano:Piano MIDI 1");
  EXPECT_EQ(without_alsa_address("Piano MIDI 1"), "Piano MIDI 1");
}

// RtMidi's names of Windows ports: one chosen as "Keys 1" is found again as "Keys 0" once the device before
// it is unplugged, and two devices of one make come to share a name.
TEST(WindowsPortNames, LoseTheirPlaceInTheList) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"Keys 1", "Keys"},
      {"Keys 0", "Keys"},
      {"USB MIDI 12", "USB MIDI"},
      {"MIDI 2 3", "MIDI 2"},
      {"คีย์บอร์ด 0", "คีย์บอร์ด"},
      {"Keys  4", "Keys "},
      {" 0", ""},
      {"Keys", "Keys"},
      {"Port A", "Port A"},
      {"Piano 24:0", "Piano 24:0"},
      {"Keys 1 ", "Keys 1 "},
  };
  for (const auto& [listed, kept] : cases) EXPECT_EQ(without_winmm_number(listed), kept) << listed;
}

// A MIDI system that could not start, such as a sequencer not yet loaded, is asked again every five seconds
// when the ports are listed or opened, and forgotten once it starts.
TEST(UnstartedMidiSystems, AreTriedAgainAfterFiveSeconds) {
  constexpr int alsa = 1;
  constexpr int jack = 2;
  UnstartedSystems systems;
  EXPECT_TRUE(systems.may_try(alsa, 0));
  systems.failed(alsa, "no sequencer", 10);
  EXPECT_FALSE(systems.may_try(alsa, 14.9));
  EXPECT_TRUE(systems.may_try(jack, 14.9));
  EXPECT_EQ(systems.why(), "no sequencer");

  EXPECT_TRUE(systems.may_try(alsa, 15));
  systems.failed(alsa, "still no sequencer", 15);
  EXPECT_FALSE(systems.may_try(alsa, 19.9));
  EXPECT_EQ(systems.why(), "still no sequencer");

  EXPECT_TRUE(systems.may_try(alsa, 20));
  systems.started(alsa);
  EXPECT_TRUE(systems.may_try(alsa, 20.1));
  EXPECT_EQ(systems.why(), std::nullopt);
}

}  // namespace
}  // namespace zov::player
