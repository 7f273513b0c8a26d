// The real back end, against the sound server that scripts/headless provides.
#include <gmock/gmock.h>
#include <jack/jack.h>
#include <unistd.h>

#include <thread>

#include "signals.h"
#include "zov_base/time.h"
#include "zov_synth/device/mic_stream.h"
#include "zov_synth/device/output_stream.h"
#include "zov_synth/engine/engine_live.h"
#include "zov_synth/mic/mic_shared.h"
#include "zov_test/results.h"
#include "zov_test/sound_server_turn.h"

#if defined(__SANITIZE_THREAD__)
// The clients of one server hand their port buffers on through the server's shared memory and wake each
// other through it, which ThreadSanitizer cannot see. So the copies of this file's stand-in card, the other
// client in this process, are left out, and RtAudio's, which touch that memory only to copy between it and
// the buffers of our own callback. JACK's own threads live as long as the client of each server, which is
// kept for the whole run.
extern "C" const char* __tsan_default_suppressions() {
  return "race:tests/device/linux/jack_test.cpp\n"
         "called_from_lib:librtaudio.so\n"
         "thread:libjack.so\n";
}
#endif

namespace zov::synth::audio {
namespace {

using namespace signals;
using test::must;

// A JACK client that the back end sees as a sound card: a tone at its input, and an ear on its right output.
class LoopCard {
 public:
  static constexpr float tone_hz = 750;
  static constexpr float tone_amplitude = 0.1f;

  LoopCard() : client_(jack_client_open(name.c_str(), JackNoStartServer, nullptr)) {
    if (!client_) return;
    microphone_ = add_port("capture", JackPortIsOutput);
    add_port("left", JackPortIsInput);
    ear_ = add_port("right", JackPortIsInput);
    jack_set_process_callback(client_, process, this);
    plugged_in_ = microphone_ && ear_ && jack_activate(client_) == 0;
  }
  ~LoopCard() {
    if (client_) jack_client_close(client_);
  }

  bool plugged_in() const { return plugged_in_; }

  // Whether a stretch with the tone at this amplitude comes by within a few seconds.
  bool hears(float amplitude) {
    Mono stretch(2048);
    for (const double deadline = steady_seconds() + 4; steady_seconds() < deadline;) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      if (heard_.size() < stretch.size()) continue;
      heard_.read(stretch);
      if (std::abs(amplitude_at(stretch, tone_hz) / amplitude - 1) < 0.02f) return true;
    }
    return false;
  }

  const std::string name = fmt::format("loop-card-{}", getpid());

 private:
  jack_port_t* add_port(const char* port, JackPortFlags flags) {
    return jack_port_register(client_, port, JACK_DEFAULT_AUDIO_TYPE, flags, 0);
  }

  static int process(jack_nframes_t frames, void* user) {
    auto& self = *static_cast<LoopCard*>(user);
    const auto buffer = [frames](jack_port_t* port) {
      return std::span(static_cast<float*>(jack_port_get_buffer(port, frames)), frames);
    };
    for (float& sample : buffer(self.microphone_)) sample = self.tone_[self.played_++ % self.tone_.size()];
    self.heard_.write(buffer(self.ear_));
    return 0;
  }

  const Mono tone_ = tone(tone_hz, tone_amplitude, 1);
  std::size_t played_ = 0;
  Ring<float> heard_{48000};
  jack_client_t* client_;
  jack_port_t* microphone_ = nullptr;
  jack_port_t* ear_ = nullptr;
  bool plugged_in_ = false;
};

struct Jack : testing::Test {
  void SetUp() override {
    if (!std::getenv("JACK_DEFAULT_SERVER")) GTEST_SKIP() << "run this under scripts/headless";
  }

  const test::SoundServerTurn turn;
  AudioBackend& backend = system_backend();
  EngineLink link = make_engine_link();
};

TEST_F(Jack, OpensEveryChannelOfTheServersCardAndDoesNotListItself) {
  EXPECT_EQ(max_output_channels(backend, {}), 16);
  const auto output = must(start_output(backend, {.preferred_rate = 44100, .channels = 16}, link));
  EXPECT_EQ(std::tie(output.host, output.device, output.buffer), std::tuple("JACK", "system", "1024 fr"));
  EXPECT_EQ(std::tie(output.rate, output.channels), std::tuple(48000u, 16));
  const auto input = must(micin::start(backend, {}, output.rate, link.live->mic));
  EXPECT_EQ(input.channels, 32);
  EXPECT_THAT(input_device_names(backend), testing::Each(testing::Not(testing::HasSubstr("zovelta"))));
}

// What a host has joined to the player's ports holds by their names, so an output opened again in place of
// another, as after a stutter, must come back under the same names, also with a second stream beside it.
TEST_F(Jack, AnOutputOpenedAgainKeepsItsPortsNames) {
  jack_client_t* observer = jack_client_open("port-observer", JackNoStartServer, nullptr);
  ASSERT_NE(observer, nullptr);
  const auto own_ports = [&] {
    std::vector<std::string> names;
    const char** found = jack_get_ports(observer, "^zovelta-karaoke[^:]*:", nullptr, 0);
    for (auto** name = found; name && *name; ++name) names.emplace_back(*name);
    jack_free(found);
    return names;
  };
  EngineLink music_link = make_engine_link();
  auto output = must(start_output(backend, {.channels = 2}, link));
  const auto music = must(start_output(backend, {.channels = 2}, music_link));
  const auto first = own_ports();
  EXPECT_EQ(first.size(), 4u);
  for (int reopening = 0; reopening < 2; ++reopening) {
    output = {};
    output = must(start_output(backend, {.channels = 2}, link));
    EXPECT_EQ(own_ports(), first);
  }
  jack_client_close(observer);
}

TEST_F(Jack, AToneSungIntoTheMicrophoneComesOutOfTheEngineThroughItsStrip) {
  auto& mic = *link.live->mic;
  mic.set_param(voice_strip, MicParam::on, 1);
  mic.set_param(voice_strip, MicParam::gain_db, 6);
  for (const auto effect : {MicParam::compressor, MicParam::reverb, MicParam::echo})
    mic.set_param(voice_strip, effect, 0);

  LoopCard card;
  ASSERT_TRUE(card.plugged_in()) << "the sound server did not take the stand-in card";
  const auto sing = [&] {
    const auto output = start_output(backend, {.device = card.name}, link);
    const auto input = micin::start(backend, card.name, 48000, link.live->mic);
    return output && input && card.hears(2 * LoopCard::tone_amplitude);
  };
  // JACK renumbers its devices when the client of another test leaves, which can spoil an attempt.
  EXPECT_TRUE(sing() || sing() || sing());
}

}  // namespace
}  // namespace zov::synth::audio
