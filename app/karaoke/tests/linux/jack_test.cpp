// The player on real ports and a real sound server, under scripts/headless.
#include <RtMidi.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "app/life_cycle.h"
#include "config/settings.h"
#include "midi/midi_io.h"
#include "support/test_app.h"
#include "synth/synth_rig.h"
#include "zov_base/time.h"
#include "zov_synth/engine/engine_live.h"

namespace zov::player {
namespace {

using testing::Contains;

// A sound server beside the shared one, which the test may end. This process talks to it meanwhile.
class OwnServer {
 public:
  OwnServer() { setenv(variable, name_.c_str(), 1); }
  ~OwnServer() {
    end();
    setenv(variable, shared_name_.c_str(), 1);
  }

  void start() {
    pid_ = fork();
    if (pid_ != 0) return;
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int nowhere = open("/dev/null", O_WRONLY);
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) dup2(nowhere, stream);
    execlp("jackd", "jackd", "-n", name_.c_str(), "-r", "-t", "10000", "-d", "dummy", nullptr);
    _exit(1);
  }

  void end() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(std::exchange(pid_, 0), nullptr, 0);
  }

 private:
  static constexpr const char* variable = "JACK_DEFAULT_SERVER";
  const std::string shared_name_ = std::getenv(variable);
  const std::string name_ = fmt::format("{}-{}", shared_name_, getpid());
  pid_t pid_ = 0;
};

struct Jack : testing::Test {
  void SetUp() override {
    if (!std::getenv("JACK_DEFAULT_SERVER")) GTEST_SKIP() << "run this under scripts/headless";
  }

  // A JACK client with one port, which stands in for a module or a keyboard.
  template <class Port>
  std::unique_ptr<Port> plug_in(const std::string& kind) {
    auto device = std::make_unique<Port>(RtMidi::UNIX_JACK, fmt::format("{}-{}", kind, getpid()));
    device->openVirtualPort("port");
    return device;
  }
  static std::string port_of(const std::string& kind) { return fmt::format("{}-{}:port", kind, getpid()); }
};

TEST_F(Jack, AModuleHearsTheSongInTheNewKeyTheDrumsAsTheyAreAndAKeyboard) {
  const auto module = plug_in<RtMidiIn>("module");
  const auto keyboard = plug_in<RtMidiOut>("keys");
  TestApp player;
  EXPECT_THAT(midi_port_refresh(player->midi).outputs, Contains(port_of("module")));
  open_midi_in(player, {port_of("keys")}, {});
  open_midi_out(player, port_of("module"));
  ASSERT_TRUE(player->settings.midi_out) << player.take_toasts().back();
  EXPECT_THAT(midi_port_refresh(player->midi).inputs, testing::Each(testing::Not(testing::HasSubstr("ZOV"))));

  std::vector<Bytes> notes;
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
  EXPECT_EQ(notes, (std::vector<Bytes>{{0x90, 62, 100}, {0x99, 36, 100}}));

  const Bytes key = {0x92, 48, 80};
  keyboard->sendMessage(&key);
  player.wait_for([&] { return has_heard(3); });
  EXPECT_EQ(notes.back(), key);
}

TEST_F(Jack, SoundReturnsByItselfWhenTheServerDiesAndComesBack) {
  OwnServer server;
  server.start();
  TestApp player({.started = false});
  player.host.audio = &synth::audio::system_backend();
  player.start();
  SynthControl& synth = player->synth;
  test::must(load_soundfonts(synth, player.folder.write("small.sf2", small_font_file())));
  set_song(synth, song_lasting(600), nullptr);
  play(synth);

  // The UI clock runs ten times as fast as the real one, so that its patience costs the test little.
  const auto run_until = [&](auto done) {
    for (const double give_up = steady_seconds() + 60; !done() && steady_seconds() < give_up;) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      logic(player, player->now + 0.1);
    }
    return done();
  };
  const auto is_heard = [&] { return synth.output == OutputKind::stream && synth.live.main_peak.left.load() > 0.01f; };
  ASSERT_TRUE(run_until(is_heard)) << synth.status;

  server.end();
  ASSERT_TRUE(run_until([&] { return synth.output == OutputKind::silent; }));
  const double lost_at = song_position(synth);
  server.start();
  ASSERT_TRUE(run_until([&] { return synth.output == OutputKind::stream; })) << synth.status;
  const double back_at = song_position(synth);
  EXPECT_GE(back_at, lost_at);
  EXPECT_TRUE(run_until([&] { return song_position(synth) > back_at + 0.3 && is_heard(); }));
}

}  // namespace
}  // namespace zov::player
