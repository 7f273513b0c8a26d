/*
 * Starts a microphone, an output and a click stream on a fake backend, and calls each one's
 * callback under the heap counter. The very first call is the one measured, so anything set up
 * lazily would show.
 */
#include <gtest/gtest.h>

#include "allocation_watch.h"
#include "device/fake_backend.h"
#include "signals.h"
#include "zov_synth/device/click_stream.h"
#include "zov_synth/device/mic_stream.h"
#include "zov_synth/device/output_stream.h"
#include "zov_synth/engine/engine_live.h"
#include "zov_synth/mic/mic_shared.h"
#include "zov_test/results.h"

namespace zov::synth::audio {
namespace {

using test::must;

TEST(DeviceCallbacks, NeverTouchTheHeap) {
  FakeBackend backend;
  backend.add("Mic", Direction::input, {44100, 1});
  backend.add("Card", Direction::output, {48000, 2, SampleFormat::i16});
  const auto link = make_engine_link();
  auto& mic = *link.live->mic;
  for (const auto strip : {voice_strip, instrument_strip}) {
    using enum MicParam;
    // Turned on for both strips before the streams start, so the microphone's callback is measured
    // with these settings in force.
    for (const auto param : {on, tune_on, auto_level, doubler, low_db}) mic.set_param(strip, param, 1);
  }
  mic.tap_mode = TapMode::processed;
  link.live->capture_on.store(true);

  const auto heap_calls_of_last_stream = [&] {
    // Made outside the counted work, because the buffer itself allocates.
    auto buffer = signals::tone(220, 0.2f);
    return heap_calls_during([&] { backend.callback->process(std::as_writable_bytes(std::span(buffer))); });
  };
  // The streams are kept in variables, so each is still open when its callback is called.
  const auto input = must(micin::start(backend, {}, 48000, link.live->mic));
  EXPECT_EQ(heap_calls_of_last_stream(), 0);
  const auto output = must(start_output(backend, {}, link));
  EXPECT_EQ(heap_calls_of_last_stream(), 0);
  const auto click = must(start_click_stream(backend, "Card", 44100, std::make_shared<ClickQueue>(100)));
  EXPECT_EQ(heap_calls_of_last_stream(), 0);
}

}  // namespace
}  // namespace zov::synth::audio
