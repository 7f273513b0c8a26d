/*
 * Starts output streams on a fake backend and checks the configuration they settle on, the samples
 * they write and the figures they publish. A test describes a card, starts a stream, and then runs
 * single callbacks by hand on a buffer whose contents it can inspect. The engine link is shared
 * between the test and the callback: commands and microphone frames go in through it, while
 * counters, the pair count and captured sound come back. The stream has to be held while callbacks
 * run, because it owns the callback that the backend points to.
 */
#include "zov_synth/device/output_stream.h"

#include <gmock/gmock.h>

#include <set>

#include "device/fake_backend.h"
#include "zov_synth/engine/commands.h"
#include "zov_synth/engine/engine_live.h"
#include "zov_synth/mic/mic_shared.h"
#include "zov_test/results.h"

namespace zov::synth::audio {
namespace {

using test::error_of;
using test::must;
using testing::ElementsAre;
using testing::ElementsAreArray;
using enum SampleFormat;

struct OutputStream : testing::Test {
  Result<AudioStream> start(const OutputRequest& request = {}) {
    return start_output(backend, request, link);
  }

  // The microphone is the shortest way to a known signal on the main pair.
  void feed_main_pair(std::size_t frames) {
    live.mic->start(48000);
    // Drops frames left over from an earlier case, so that the known signal is next in the queue.
    live.mic->voice.skip(live.mic->voice.size());
    // Queues 500 frames more than asked for, as a margin against running dry. Left is 0.5 and
    // right 0.25, so swapped or mixed channels show in the output.
    live.mic->voice.write(std::vector(frames + 500, Frame{0.5f, 0.25f}));
  }

  FakeBackend backend;
  EngineLink link = make_engine_link();
  // Refers into link and must be declared after it, since members are initialised in the order of
  // declaration.
  EngineLive& live = *link.live;
};

TEST_F(OutputStream, TakesTheNarrowestRangeThatMeetsTheRequest) {
  backend.add(
      "Card", Direction::output, {48000, 2, i32},
      {{8, 44100, 96000, f32}, {4, 44100, 48000, i16}, {4, 44100, 48000, f32}, {2, 48000, 96000, i32}});
  // A rate of 44100 rules out the 2-channel range, and of the two 4-channel ranges f32 is taken
  // over i16. With 96000 and 4 channels only the 8-channel range is left. A rate of 22050 fits no
  // range, so 48000 is used, and 16 channels fit none either, which leaves the card's default
  // configuration.
  const struct {
    OutputRequest request;
    std::tuple<std::uint32_t, int, std::string> granted;
  } cases[] = {
      {{}, {48000, 2, "i32"}},
      {{.preferred_rate = 96000}, {96000, 2, "i32"}},
      {{.preferred_rate = 44100}, {44100, 4, "f32"}},
      {{.preferred_rate = 22050}, {48000, 2, "i32"}},
      {{.preferred_rate = 96000, .channels = 4}, {96000, 8, "f32"}},
      {{.preferred_rate = 22050, .channels = 3}, {48000, 4, "i16"}},
      {{.channels = 16}, {48000, 2, "i32"}},
  };
  for (const auto& [request, granted] : cases) {
    const auto stream = must(start(request));
    EXPECT_EQ(std::tie(stream.rate, stream.channels, stream.format), granted);
    // Pairs are counted in whole twos, so the 8-channel grant gives 4.
    EXPECT_EQ(live.output_pairs.load(), stream.channels / 2);
  }
}

TEST_F(OutputStream, GivesUpTheBufferAndThenTheRateBeforeItGivesUpSound) {
  backend.add("Card", Direction::output, {48000, 2}, {{2, 44100, 48000}});
  backend.accepts = [](const StreamConfig& config, BufferRequest buffer) {
    return config.rate == 48000 && !buffer;
  };
  const auto stream = must(start({.preferred_rate = 44100, .buffer_frames = steady_buffer_frames(1)}));
  // Both buffer choices are tried at 44100 and then again at 48000, where only the default buffer,
  // noted as 0, is granted. The 480 frames below are the fake stream's default size.
  EXPECT_THAT(backend.asked_buffers, ElementsAre(1024, 0, 1024, 0));
  EXPECT_EQ(stream.rate, 48000);
  EXPECT_EQ(stream.buffer, "480 fr");
}

TEST_F(OutputStream, EachFailureHasItsText) {
  auto& device = backend.add("Card", Direction::output);
  backend.can_start = false;
  EXPECT_EQ(error_of(start()), "start audio stream: busy");
  backend.accepts = [](auto&&...) { return false; };
  // The first refusal is kept in the text beside that of the retry, so neither cause is lost.
  EXPECT_EQ(error_of(start({.buffer_frames = 2048})),
            "build output stream: refused 2048; retry with default buffer: build output stream: refused 0");
  // As the faults pile up, the one met earliest in opening is reported: the configuration comes
  // before the format, the format before building, and building before starting.
  device.default_config->format = i24;
  EXPECT_EQ(error_of(start()), "unsupported sample format I24");
  device.default_config = fail("unplugged");
  EXPECT_EQ(error_of(start()), "query default output config: unplugged");
}

TEST_F(OutputStream, SpreadsThePairsOverTheChannelsThatTheDeviceHas) {
  auto& device = backend.add("Card", Direction::output);
  // In u16, silence is 32768, the left 0.5 is 49152 and the right 0.25 is 40960. Their mean 0.375
  // is 32768 + 12288 = 45056, which a single channel gets even with no mask. Bit 0 of the mask
  // mixes the first pair to mono, and bit 1 leaves that pair alone.
  const struct {
    std::uint32_t mono_mask;
    std::vector<std::uint16_t> frame;
  } cases[] = {
      {0, {45056}}, {0, {49152, 40960, 32768}}, {0b01, {45056, 45056}}, {0b10, {49152, 40960, 32768, 32768}}};
  for (const auto& [mono_mask, frame] : cases) {
    device.default_config = StreamConfig{48000, static_cast<std::uint16_t>(frame.size()), u16};
    const auto stream = must(start());
    live.mono_mask.store(mono_mask);
    feed_main_pair(5000);
    // The buffer starts out filled with 1, which is not silence in u16, so channels without a
    // signal pass only if the callback writes them too.
    const auto buffer = backend.run(std::vector<std::uint16_t>(5000 * frame.size(), 1));
    // Compares only the last of the 5000 frames, so the way the signal begins does not matter.
    EXPECT_THAT(std::vector(buffer.end() - frame.size(), buffer.end()), ElementsAreArray(frame));
  }
}

TEST_F(OutputStream, TheSecondPairComesOutOfChannelsThreeAndFour) {
  backend.add("Card", Direction::output, {48000, 20});
  const auto stream = must(start());
  // The route is queued before the click, so that the click already goes to its own pair when the
  // next callback takes both.
  link.commands->try_push(cmd::SetClickRoute{ClickRoute::pair});
  link.commands->try_push(cmd::Click{});
  // Filled with ones so that channels past the 16 in use count as sounding unless the callback
  // clears them.
  const auto buffer = backend.run(std::vector<float>(512 * 20, 1));
  std::set<std::size_t> sounding;
  for (std::size_t i = 0; i < buffer.size(); ++i) {
    // Samples are interleaved, so the remainder by 20 is the channel counted from zero: 2 and 3
    // are the third and fourth.
    if (buffer[i] != 0) sounding.insert(i % 20);
  }
  EXPECT_THAT(sounding, ElementsAre(2, 3));
  // Twenty channels would make 10 pairs, but the count stops at 8.
  EXPECT_EQ(live.output_pairs.load(), 8);
}

TEST_F(OutputStream, FeedsTheRecorderOnlyWhileItListensAndInWholeFrames) {
  backend.add("Card", Direction::output);
  const auto stream = must(start());
  feed_main_pair(1000);
  backend.run(std::vector<float>(512));
  EXPECT_EQ(live.capture.size(), 0);

  live.capture_on.store(true);
  const auto played = backend.run(std::vector<float>(512));
  std::vector<float> captured(512);
  EXPECT_EQ(live.capture.read(captured), 512);
  EXPECT_EQ(captured, played);

  // The read above emptied the queue, so this leaves room for exactly 101 samples, an odd number
  // and less than the block of 512. The block must be left out whole: a part of it could end
  // between left and right and swap the sides of what follows.
  live.capture.write(std::vector<float>(live.capture.capacity() - 101));
  backend.run(std::vector<float>(512));
  EXPECT_EQ(live.capture.room(), 101);
}

TEST_F(OutputStream, KeepsTheFiguresByWhichItsHealthIsJudged) {
  backend.add("Card", Direction::output);
  const auto stream = must(start());
  // The text decides the counter: this message counts as an underrun, the other two as stream
  // errors.
  backend.callback->on_error("a buffer underrun occurred");
  backend.callback->on_error("the device is gone");
  backend.callback->on_error("still gone");
  EXPECT_EQ(live.xruns.load(), 1);
  EXPECT_EQ(live.stream_errors.load(), 2);
  backend.run(std::vector<float>(512));
  EXPECT_EQ(live.callback_count.load(), 1);
  EXPECT_GT(live.load.load(), 0);
}

}  // namespace
}  // namespace zov::synth::audio
