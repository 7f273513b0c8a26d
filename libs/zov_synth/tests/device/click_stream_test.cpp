/*
 * Runs the click stream against a fake backend: samples go into the shared queue, and what the
 * device would play comes out of `run`. The cases cover stale clicks, a device at another rate,
 * and the errors when no stream can be had.
 */
#include "zov_synth/device/click_stream.h"

#include <gmock/gmock.h>

#include "device/fake_backend.h"
#include "signals.h"
#include "zov_test/results.h"

namespace zov::synth::audio {
namespace {

using namespace signals;
using test::error_of;
using test::must;
using testing::ElementsAre;

struct ClickStream : testing::Test {
  Result<AudioStream> start(const std::string& name = "USB") {
    return start_click_stream(backend, name, 48000, queue);
  }

  FakeBackend backend;
  std::shared_ptr<ClickQueue> queue = std::make_shared<ClickQueue>(click_queue_capacity);
};

TEST_F(ClickStream, PlaysWhatIsQueuedFromNowOnOnTheFirstTwoChannels) {
  backend.add("USB", Direction::output, {48000, 3, SampleFormat::f64});
  queue->write(Mono{0.9f});
  const auto stream = must(start());
  EXPECT_EQ(stream.buffer, "default");
  queue->write(Mono{0.5f, -0.25f});
  // Nine values are three frames of three channels. The buffer starts full of ones, so the zeros
  // show that silence is written, on the third channel and once the queue is empty.
  EXPECT_THAT(backend.run(std::vector<double>(9, 1)), ElementsAre(0.5, 0.5, 0, -0.25, -0.25, 0, 0, 0, 0));

  // A backlog that fills the queue is dropped whole, not played late.
  queue->write(Mono(click_queue_capacity, 1));
  EXPECT_THAT(backend.run(std::vector<double>(3)), ElementsAre(0, 0, 0));
  EXPECT_EQ(queue->size(), 0);
}

TEST_F(ClickStream, KeepsTimeAndPitchOnADeviceWithAnotherRate) {
  backend.add("USB", Direction::output, {44100, 1});
  const auto stream = must(start());
  for (int second = 0; second < 10; ++second) {
    // Half a second each way: 24000 samples at 48000 Hz go in, and 22050 frames at 44100 Hz come
    // out. A drift between the two would pile up in the queue over the ten turns.
    queue->write(tone(1000, 0.5f, 0.5f));
    ASSERT_NEAR(frequency(backend.run(Mono(22050)), 44100), 1000, 0.1);
  }
  EXPECT_LE(queue->size(), 2);
}

TEST_F(ClickStream, NeverFallsBackToTheMainSpeakers) {
  backend.add("Speakers", Direction::output);
  EXPECT_EQ(error_of(start()), "no output device matching 'USB'");
  backend.can_start = false;
  EXPECT_EQ(error_of(start("Speakers")), "start click stream: busy");
  // Starting is still barred here, so the build error shows that building comes first.
  backend.accepts = [](auto&&...) { return false; };
  EXPECT_EQ(error_of(start("Speakers")), "build click stream: refused 0");
}

}  // namespace
}  // namespace zov::synth::audio
