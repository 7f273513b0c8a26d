/*
 * Opens microphone streams on a fake backend and checks what is negotiated, what the shared
 * microphone state shows while a stream lives, and what remains after a failure. A test adds a
 * device, starts the stream, and then pushes input blocks through the backend by hand, so no real
 * time or sound card is involved. The backend and the MicShared object belong to the fixture and
 * outlive the stream, which lets a test look at the state after the stream is dropped.
 */
#include "zov_synth/device/mic_stream.h"

#include <gmock/gmock.h>

#include "device/fake_backend.h"
#include "zov_base/panic.h"
#include "zov_synth/mic/mic_shared.h"
#include "zov_test/results.h"

namespace zov::synth::audio {
namespace {

using test::error_of;
using test::must;
using testing::ElementsAre;

struct MicInput : testing::Test {
  Result<MicStream> start() { return micin::start(backend, {}, 48000, shared); }

  FakeBackend backend;
  std::shared_ptr<MicShared> shared = std::make_shared<MicShared>();
};

TEST_F(MicInput, OpensTheWidestRangeAndRestsWhenDropped) {
  // The 8-channel range is chosen although it stops at 44100, below the wanted 48000: it beats the
  // 4-channel range that has that rate, and the 64-channel one is passed over.
  backend.add("Desk", Direction::input, {48000, 2},
              {{4, 48000, 48000}, {8, 8000, 44100, SampleFormat::i16}, {64, 48000, 48000}});
  {
    const auto stream = must(start());
    EXPECT_EQ(std::tie(stream.channels, stream.rate, stream.format, stream.buffer),
              std::tuple(8, 44100u, "i16", "128 fr"));
    EXPECT_TRUE(shared->running);
    // One frame of eight samples: -16384 / 32768 is -0.5, and the meter of the last channel shows
    // its size, 0.5.
    backend.run(std::vector<std::int16_t>{0, 0, 0, 0, 0, 0, 0, -16384});
    EXPECT_EQ(shared->input_meters[7], 0.5f);
  }
  EXPECT_FALSE(shared->running);
  EXPECT_EQ(shared->input_meters[7], 0);
}

TEST_F(MicInput, ClimbsFromTheWantedBufferToOneThatIsGranted) {
  backend.add("Mic", Direction::input);
  // Grants only a request that names no size, so the climb has to go through the fixed sizes up to
  // 512 before it asks for the default, noted as 0.
  backend.accepts = [](const StreamConfig&, BufferRequest buffer) { return !buffer; };
  shared->set_param(voice_strip, MicParam::latency, 0);
  const auto stream = must(start());
  EXPECT_EQ(stream.buffer, "default");
  EXPECT_THAT(backend.asked_buffers, ElementsAre(64, 128, 256, 512, 0));
  EXPECT_TRUE(shared->running);
}

TEST_F(MicInput, EachFailureHasItsText) {
  EXPECT_EQ(error_of(start()), "no default input device");
  // The reference stays good because no other device is added. The faults are then set from the
  // last stage of opening back to the first, so each new one is met before those already in place.
  auto& device = backend.add("Mic", Direction::input);
  backend.can_start = false;
  EXPECT_EQ(error_of(start()), "start input stream: busy");
  EXPECT_FALSE(shared->running);
  backend.accepts = [](auto&&...) { return false; };
  EXPECT_EQ(error_of(start()), "build input stream: refused 0");
  // The format is rejected before anything is built, or the text would still be "refused 0".
  device.default_config->format = SampleFormat::u8;
  EXPECT_EQ(error_of(start()), "unsupported sample format U8");
  device.default_config = fail("unplugged");
  EXPECT_EQ(error_of(start()), "query default input config: unplugged");
}

TEST_F(MicInput, APanicInTheChainSilencesOnlyTheMicrophone) {
  struct Broken : MicHook {
    void process(StereoSpan) override { panic("broken hook"); }
  };
  backend.add("Mic", Direction::input);
  shared->set_param(instrument_strip, MicParam::on, 1);
  shared->set_hook(std::make_unique<Broken>());
  shared->hook_on = true;
  const auto stream = must(start());
  // The panic must not escape from the callback, or the test would end here.
  backend.run(std::vector<float>(64));
  shared->set_hook(nullptr);
  // The hook is gone by now, yet nothing may reach the voice queue: the microphone stays silent
  // after the block that failed.
  backend.run(std::vector<float>(64));
  EXPECT_EQ(shared->voice.size(), 0);
}

}  // namespace
}  // namespace zov::synth::audio
