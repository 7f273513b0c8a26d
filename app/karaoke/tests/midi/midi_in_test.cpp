/*
 * Tests MidiIn without an app or ports. on_message returns the message to play, or nothing if the
 * bytes are unusable or belong to a bound or learned control. Those controls come out through
 * drain_events, and trigger_pressed then tells presses from repeats and releases. State is kept
 * between messages, so their order within a test matters.
 */
#include "midi/midi_in.h"

#include <gmock/gmock.h>

namespace zov::player {
namespace {

using config::Trigger;
using synth::MidiMessage;
using testing::ElementsAre;

constexpr Trigger knob{Trigger::Kind::cc, 0, 7};
constexpr Trigger pad{Trigger::Kind::note, 9, 36};

TEST(MidiIn, PlaysWholeChannelMessagesAndResets) {
  // A row holds the bytes, the channel to force, if one is set, and the message expected. Notes 22
  // and 26 become 42 and 46 when they end up on channel 9, but not when forced to 3. Values too
  // large keep their low bits: 200 becomes 72 as data and 8 as a channel.
  const struct {
    Bytes bytes;
    std::optional<std::uint8_t> channel;
    std::optional<MidiMessage> played;
  } cases[] = {
      {{0xC1, 5}, {}, {{0xC1, 5}}},
      {{0x99, 26, 90}, {}, {{0x99, 46, 90}}},
      {{0x80, 22, 0}, 9, {{0x89, 42, 0}}},
      {{0x99, 26, 90}, 3, {{0x93, 26, 90}}},
      {{0xB9, 26, 90}, {}, {{0xB9, 26, 90}}},
      {{0x90, 200, 200}, 200, {{0x98, 72, 72}}},
      {{0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7}, 3, {{0xF0, 1}}},
      {{0xF0, 0x7D, 0xF7}, {}, {}},
      {{0xF2, 1, 2}, {}, {}},
      {{0x90, 60}, {}, {}},
      {{60, 100}, {}, {}},
      {{}, {}, {}},
  };
  MidiIn input;
  for (const auto& [bytes, channel, played] : cases) {
    EXPECT_EQ(input.on_message(bytes, channel), played) << testing::PrintToString(bytes);
  }
  // Too short to play, yet remembered; the rows after it carry no status byte and do not replace
  // it.
  EXPECT_EQ(input.last(), (MidiMessage{0x90, 60}));
}

TEST(MidiIn, ABoundControlMakesNoSoundAndCountsEachPressOnce) {
  MidiIn input;
  // The third trigger lies outside MIDI's range and must not disturb the other two.
  input.set_triggers(std::vector<config::Bind>{{knob}, {pad}, {{.ch = 200, .num = 200}}});
  for (const Bytes& bytes : std::vector<Bytes>{{0xB0, 7, 100},
                                               {0xB0, 7, 100},
                                               {0xB0, 7, 63},
                                               {0xB0, 7, 64},
                                               {0x99, 36, 1},
                                               {0x89, 36, 64},
                                               {0x99, 36, 9}}) {
    // Triggers are matched on the channel the message came in on, not on the forced channel 3.
    EXPECT_EQ(input.on_message(bytes, 3), std::nullopt);
  }
  std::vector<bool> presses;
  for (const auto& event : input.drain_events())
    presses.push_back(input.trigger_pressed(event.trigger, event.value));
  // 63 lets go of the knob and 64 presses it again. A note needs no such middle: velocity 1
  // presses, and a note-off releases even with velocity 64.
  EXPECT_THAT(presses, ElementsAre(true, false, false, true, true, false, true));

  input.set_triggers({});
  EXPECT_NE(input.on_message(Bytes{0xB0, 7, 100}, {}), std::nullopt);
}

TEST(MidiIn, LearnsTheFirstControlThatIsNotARelease) {
  MidiIn input;
  input.learning = true;
  EXPECT_EQ(input.on_message(Bytes{0x99, 36, 0}, {}), std::nullopt);
  EXPECT_EQ(input.on_message(Bytes{0xB0, 7, 0}, {}), std::nullopt);
  // The knob at 0 was learned, since a zero counts as a release for notes alone. Learning is over
  // by now, so the pad sounds.
  EXPECT_NE(input.on_message(Bytes{0x99, 36, 90}, {}), std::nullopt);
  EXPECT_THAT(input.drain_events(), ElementsAre(MidiInEvent{MidiInEvent::Kind::learned, knob}));
}

}  // namespace
}  // namespace zov::player
