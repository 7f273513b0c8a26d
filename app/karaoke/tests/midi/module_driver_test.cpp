/*
 * Checks the bytes that ModuleDriver sends to an external module, read back as hexadecimal text.
 * The driver remembers which key it sent for a sounding note, so changes of transpose or mute can
 * still end the right one. Tests feed it messages through play and change its controls in between.
 */
#include "midi/module_driver.h"

#include <gmock/gmock.h>

#include "test_ports.h"

namespace zov::player {
namespace {

using testing::ElementsAre;

struct Module : testing::Test {
  TestPorts::Messages play(std::initializer_list<synth::MidiMessage> messages) {
    for (const auto message : messages) driver->play(message);
    return ports.take();
  }

  TestPorts ports;
  // Optional so that a test can destroy it and see what closing sends; declared after the ports it
  // writes to.
  std::optional<ModuleDriver> driver{{*ports.connect_output("Module"), {.transpose = 2}}};
};

TEST_F(Module, ANoteKeepsTheKeyInWhichItBegan) {
  // 3C + 2 is 3E, but 7E + 2 would be 128, beyond the last key, so that note is not sent.
  EXPECT_THAT(play({{0x90, 0x3C, 0x64}, {0x90, 0x7E, 0x64}}), ElementsAre("90 3E 64"));
  driver->set_controls({.transpose = -1});
  // The pressure still goes to 3E, and striking the key again first ends 3E before 3B begins.
  EXPECT_THAT(play({{0xA0, 0x3C, 0x10}, {0x90, 0x3C, 0x50}}),
              ElementsAre("A0 3E 10", "80 3E 00", "90 3B 50"));
  EXPECT_THAT(play({{0x80, 0x3C, 0x20}, {0x90, 0x3C, 0}, {0x80, 0x7E, 0}}), ElementsAre("80 3B 20"));
}

TEST_F(Module, DrumPartsAreAnnouncedBothWaysAndNeverTransposed) {
  EXPECT_THAT(play({{0xF0, 2, 0x13}, {0x93, 0x24, 0x64}}),
              ElementsAre("F0 41 10 42 12 40 14 15 01 16 F7", "F0 43 10 4C 08 03 07 01 F7", "93 24 64"));
  // The low digit names the channel and the high one the drum setting. Channel 9 stays
  // untransposed even with its setting at 0.
  EXPECT_THAT(play({{0xF0, 2, 0x09}, {0x99, 0x24, 0x64}}),
              ElementsAre("F0 41 10 42 12 40 10 15 00 1B F7", "F0 43 10 4C 08 09 07 00 F7", "99 24 64"));
  EXPECT_THAT(play({{0xF0, 1}, {0x93, 0x30, 0x64}}),
              ElementsAre("F0 7E 7F 09 01 F7", "F0 7F 7F 04 01 00 00 F7", "93 32 64"));
}

TEST_F(Module, AMuteEndsAChannelsNotesButPassesItsSettings) {
  play({{0x93, 0x40, 0x64}, {0x93, 0x3C, 0x64}, {0x94, 0x3C, 0x64}});
  driver->set_controls({.mute = 1 << 3});
  // The held notes end in order of key, not of start; the new note is held back while the program
  // change passes.
  EXPECT_THAT(play({{0x93, 0x30, 0x64}, {0xC3, 5}}), ElementsAre("83 3E 00", "83 42 00", "C3 05"));
}

TEST_F(Module, ClosingLeavesNothingSounding) {
  play({{0x90, 0x3C, 0x64}, {0x91, 0x3C, 0x64}, {0xB1, 123, 0}});
  driver.reset();
  auto sent = ports.take();
  // One release for the note still held, then two controllers on 16 channels: 1 + 32. Channel 1's
  // note was already ended by controller 123.
  ASSERT_EQ(sent.size(), 33);
  sent.resize(5);
  EXPECT_THAT(sent, ElementsAre("80 3E 00", "B0 40 00", "B0 7B 00", "B1 40 00", "B1 7B 00"));
}

}  // namespace
}  // namespace zov::player
