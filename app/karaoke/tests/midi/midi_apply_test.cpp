/*
 * Plays MIDI messages into a fake port and checks what the app does with them. A message passes
 * through MidiIn, which queues it if its control is bound or being learned, and the next frame
 * looks up the action and carries it out. Hence a bind must be known in two places, the settings
 * for its action and MidiIn for its trigger. The last test covers the texts alone and needs no
 * app.
 */
#include "midi/midi_apply.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "config/settings.h"
#include "i18n/language.h"
#include "midi/midi_in.h"
#include "midi/midi_io.h"
#include "record/recording.h"
#include "support/test_app.h"
#include "synth/levels.h"
#include "synth/mixer.h"
#include "synth/transport.h"
#include "test_ports.h"

namespace zov::player {
namespace {

using config::Action;
using config::Bind;
using config::Trigger;
using testing::ElementsAre;

constexpr Trigger knob{Trigger::Kind::cc, 0, 7};
constexpr Trigger fader{Trigger::Kind::cc, 3, 20};
// Channels count from 0 here, so 9 is the channel that the learning toast calls 10.
constexpr Trigger pad{Trigger::Kind::note, 9, 36};
constexpr Trigger other_pad{Trigger::Kind::note, 9, 38};

struct MidiBinds : testing::Test {
  MidiBinds() {
    // The ports must be in the host before the app starts, which is why the app is built with
    // started = false.
    player.host.midi = &ports;
    player.start();
    player.finish_starting();
    bind({});
  }

  // Sets both halves together. With the settings alone, MidiIn would not hold back the control;
  // with the triggers alone, the frame would find no action for it.
  void bind(std::vector<Bind> binds) {
    player->settings.midi.binds = std::move(binds);
    player->midi.midi_in->set_triggers(player->settings.midi.binds);
  }

  // The message, and the frame that handles it.
  void play(Bytes message) {
    ports.play("Keys", message);
    player.frame();
  }
  // The channel goes into the low four bits of the status: the fader on channel 3 sends B3 14 and
  // the value.
  void turn(Trigger trigger, std::uint8_t value) {
    play({static_cast<std::uint8_t>(0xB0 | trigger.ch), trigger.num, value});
  }
  void hit(Trigger trigger, std::uint8_t velocity) {
    play({static_cast<std::uint8_t>(0x90 | trigger.ch), trigger.num, velocity});
  }

  float channel_db(std::size_t channel) { return player->synth.mixer.channels[channel].gain_db; }

  // Declared before the app so that it is destroyed after it, since the host keeps a pointer to
  // it.
  TestPorts ports;
  TestApp player{
      {.settings = [](config::Settings& settings) { settings.midi.ins = {"Keys"}; }, .started = false}};
};

TEST_F(MidiBinds, KnobsSetTheMasterVolumeAndTheFaders) {
  bind({{knob, {Action::Kind::master_volume}}, {fader, {Action::Kind::channel_volume, 3}}});
  // The master gain fits the square of 1.25 × value / 127: 127 gives 1.5625 and 32 gives 0.0992.
  // Zero ends at a floor of 1e-6. The check divides by the expected gain, so the tolerance is
  // relative and still means something at that floor.
  for (const auto& [value, gain, db] : {std::tuple<std::uint8_t, float, float>(127, 1.5625f, 12.0f),
                                        {102, 1.008f, 4.5f},
                                        {32, 0.0992f, -23.9f},
                                        {0, 1e-6f, -60.0f}}) {
    turn(knob, value);
    turn(fader, value);
    EXPECT_NEAR(db_to_gain(volume_db(player->synth.mixer.volume)) / gain, 1, 1e-3) << value;
    EXPECT_FLOAT_EQ(channel_db(3), db) << value;
  }
  EXPECT_FLOAT_EQ(channel_db(4), 0);
}

TEST_F(MidiBinds, APadActsOncePerHit) {
  bind({{pad, {Action::Kind::key_up}}, {knob, {Action::Kind::channel_mute, 40}}});
  hit(pad, 100);
  hit(pad, 127);  // more pressure, still held
  EXPECT_EQ(player->synth.transport.key, 1);
  // Velocity 0 is a release, which arms the pad for its next hit.
  hit(pad, 0);
  hit(pad, 90);
  EXPECT_EQ(player->synth.transport.key, 2);

  // A controller presses above the middle of its travel; the channel beyond the last is the last.
  for (const std::uint8_t value : {100, 127, 20, 64}) turn(knob, value);
  // 100 presses and mutes, 127 is still held, 20 lets go, and 64 presses again and unmutes.
  EXPECT_FALSE(player->synth.mixer.channels[15].mute);
  turn(knob, 0);
  turn(knob, 70);
  EXPECT_TRUE(player->synth.mixer.channels[15].mute);
}

TEST_F(MidiBinds, RecordStartsAndStopsARecording) {
  bind({{pad, {Action::Kind::record}}});
  hit(pad, 100);
  EXPECT_NE(player->recording.audio, nullptr);
  // Without this release the second hit would count as the pad still held, and the recording would
  // run on.
  hit(pad, 0);
  hit(pad, 100);
  EXPECT_EQ(player->recording.audio, nullptr);
}

TEST_F(MidiBinds, ALearnedControlReplacesWhatItClashedWith) {
  const Bind kept{other_pad, {Action::Kind::channel_volume, 4}};
  bind({{pad, {Action::Kind::next}},
        {knob, {Action::Kind::stop}},
        kept,
        {fader, {Action::Kind::channel_volume, 3}}});
  // Learning has two halves: the action that waits for a control, and the flag that makes MidiIn
  // report the next one.
  player->midi.learning = Action{Action::Kind::stop};
  player->midi.midi_in->learning = true;
  hit(pad, 100);
  // Two binds go: the pad's old action and the knob's old claim on stop. The others keep their
  // order and the new one is added at the end.
  EXPECT_THAT(player->settings.midi.binds, ElementsAre(kept, Bind{fader, {Action::Kind::channel_volume, 3}},
                                                       Bind{pad, {Action::Kind::stop}}));
  EXPECT_THAT(player.take_toasts(), ElementsAre("เรียนรู้แล้ว: MIDI ช่อง 10 · โน้ต/แพด 36 → หยุดและกลับไปต้นเพลง"));
  EXPECT_EQ(player->midi.learning, std::nullopt);

  player->midi.learning = Action{Action::Kind::channel_volume, 3};
  player->midi.midi_in->learning = true;
  turn(knob, 10);
  EXPECT_THAT(player->settings.midi.binds, ElementsAre(kept, Bind{pad, {Action::Kind::stop}},
                                                       Bind{knob, {Action::Kind::channel_volume, 3}}));
  turn(knob, 127);  // now bound
  EXPECT_FLOAT_EQ(channel_db(3), 12);
  turn(fader, 0);  // no longer bound: played as it came
  EXPECT_FLOAT_EQ(channel_db(3), 12);
}

TEST_F(MidiBinds, ALearnedControlWithoutARequestChangesNothing) {
  // The flag is set with no action waiting, so the learned control has nothing to be tied to and
  // is dropped without a toast.
  player->midi.midi_in->learning = true;
  hit(pad, 100);
  EXPECT_TRUE(player->settings.midi.binds.empty());
  EXPECT_TRUE(player.take_toasts().empty());
}

TEST_F(MidiBinds, WaitInTheQueueWhileNoInputIsOpen) {
  bind({{knob, {Action::Kind::master_volume}}});
  const float volume = player->synth.mixer.volume;
  // Queued at once, before the inputs close. The frame that follows must leave it there, so one
  // event is still to be drained.
  ports.play("Keys", {0xB0, 7, 0});
  open_midi_in(player, {}, {});
  player.frame();
  EXPECT_EQ(player->synth.mixer.volume, volume);
  EXPECT_EQ(player->midi.midi_in->drain_events().size(), 1);
}

TEST(MidiTexts, NameTheActionAndTheMessage) {
  use_language(config::Lang::english);
  EXPECT_EQ(midi_action_label({Action::Kind::channel_volume, 3}), "Mixer fader, channel 4");
  EXPECT_EQ(midi_action_label({Action::Kind::record}), "Start / stop MP3 recording");
  // The rest of the tests expect Thai texts, so the language is left on Thai.
  use_language(config::Lang::thai);
  EXPECT_EQ(midi_action_label({Action::Kind::channel_mute, 0}), "ปิดเสียงมิกเซอร์ ช่อง 1");
  // The low four bits plus one give the channel: 0x92 is 3 and 0x8F is 16. A note-on with velocity
  // 0 is worded as a release.
  for (const auto& [message, text] : {
           std::pair(synth::MidiMessage{0x92, 60, 100}, "ช่อง 3 · กดโน้ต 60 · แรง 100"),
           {{0x92, 60, 0}, "ช่อง 3 · ปล่อยโน้ต 60"},
           {{0x8F, 61, 40}, "ช่อง 16 · ปล่อยโน้ต 61"},
           {{0xB0, 7, 90}, "ช่อง 1 · ปุ่มหมุน/สไลเดอร์ CC 7 · ค่า 90"},
           {{0xC1, 5, 0}, "ช่อง 2 · เปลี่ยนเสียง (โปรแกรม) 5"},
           {{0xE4, 0, 64}, "ช่อง 5 · พิตช์เบนด์"},
           {{0xD4, 30, 0}, "ช่อง 5 · แรงกดหลังกดโน้ต"},
       }) {
    EXPECT_EQ(midi_message_text(message), text);
  }
}

}  // namespace
}  // namespace zov::player
