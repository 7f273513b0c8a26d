// The player on real MIDI ports, under scripts/headless.
#include <RtMidi.h>
#include <unistd.h>

#include "config/settings.h"
#include "midi/midi_io.h"
#include "support/test_app.h"
#include "synth/synth_rig.h"
#include "zov_test/sound_server_turn.h"

namespace zov::player {
namespace {

using testing::Contains;

struct Jack : testing::Test {
  // Without a JACK server named in the environment the test is skipped, not failed.
  void SetUp() override {
    if (!std::getenv("JACK_DEFAULT_SERVER")) GTEST_SKIP() << "run this under scripts/headless";
  }
  // Held for the whole life of the fixture, so the turn covers both the devices and the player.
  const test::SoundServerTurn turn;

  // A JACK client with one port, which stands in for a module or a keyboard.
  template <class Port>
  std::unique_ptr<Port> plug_in(const std::string& kind) {
    // The process id in the name keeps runs side by side apart; `port_of` must build the same
    // name.
    auto device = std::make_unique<Port>(RtMidi::UNIX_JACK, fmt::format("{}-{}", kind, getpid()));
    device->openVirtualPort("port");
    return device;
  }
  static std::string port_of(const std::string& kind) { return fmt::format("{}-{}:port", kind, getpid()); }
};

TEST_F(Jack, AModuleHearsTheSongInTheNewKeyTheDrumsAsTheyAreAndAKeyboard) {
  // Directions are seen from the device: the module listens, so it is an `RtMidiIn`, and the
  // keyboard sends. Both are plugged in before the player looks for ports.
  const auto module = plug_in<RtMidiIn>("module");
  const auto keyboard = plug_in<RtMidiOut>("keys");
  TestApp player;
  EXPECT_THAT(midi_port_refresh(player->midi).outputs, Contains(port_of("module")));
  open_midi_in(player, {port_of("keys")}, {});
  open_midi_out(player, port_of("module"), show_pass(player, LockedButton::sound_output).value());
  ASSERT_TRUE(player->settings.midi.out) << player.take_toasts().back();
  // The player must not offer its own ports as inputs.
  EXPECT_THAT(midi_port_refresh(player->midi).inputs, testing::Each(testing::Not(testing::HasSubstr("ZOV"))));

  std::vector<Bytes> notes;
  // Empties the queue at each call until an empty message comes, and keeps only note-ons, on
  // whatever channel. `notes` grows from call to call, so `count` is the total since the start.
  const auto has_heard = [&](std::size_t count) {
    for (Bytes message; module->getMessage(&message), !message.empty();) {
      if ((message[0] & 0xF0) == 0x90) notes.push_back(message);
    }
    return notes.size() >= count;
  };
  set_key(player->synth, 2);
  set_song(player->synth, song_of(fixtures::MidiTrack().note(96, 96, 0, 60).note(192, 96, 9, 36)), nullptr);
  play(player->synth);
  player.advance(0.25);
  player.wait_for([&] { return has_heard(2); });
  // Up two keys, note 60 goes out as 62. Channel 9 carries the drums, where another number would
  // be another instrument, so 36 stays.
  EXPECT_EQ(notes, (std::vector<Bytes>{{0x90, 62, 100}, {0x99, 36, 100}}));

  // The keyboard's note reaches the module as 48, not 50: the change of key is for the song alone.
  const Bytes key = {0x92, 48, 80};
  keyboard->sendMessage(&key);
  player.wait_for([&] { return has_heard(3); });
  EXPECT_EQ(notes.back(), key);
}

}  // namespace
}  // namespace zov::player
