/*
 * Checks how a wanted device name becomes a device, a channel count or an error text, and how
 * samples pass between float and the integer formats. The device tests fill a FakeBackend of their
 * own and query it, so no state passes from one test to the next and the order in which devices
 * are added decides the default. The codec tests need no backend: they encode floats, compare the
 * integers, and decode those integers again.
 */
#include "zov_synth/device/devices.h"

#include <gmock/gmock.h>

#include <cmath>

#include "device/fake_backend.h"
#include "zov_test/results.h"

namespace zov::synth::audio {
namespace {

using test::error_of;
using test::must;
using testing::ElementsAre;
using testing::IsEmpty;
using enum Direction;

TEST(Devices, TheExactNameWinsOverOneThatOnlyContainsIt) {
  FakeBackend backend;
  // Monitor comes first and so is the default output, and USB Speakers stands before Speakers, so
  // a search that took the first name containing the wanted text would fail the first case.
  for (const auto* name : {"Monitor", "USB Speakers", "Speakers", "Écouteurs"}) backend.add(name, output);
  // An input whose name is exactly "speak" must not be picked when an output is wanted: that case
  // expects USB Speakers.
  backend.add("speak", input);
  const std::pair<DeviceName, const char*> cases[] = {{"Speakers", "Speakers"},
                                                      {"speak", "USB Speakers"},
                                                      {"éCOUT", "Écouteurs"},
                                                      {"gone", "Monitor"},
                                                      {{}, "Monitor"}};
  for (const auto& [wanted, found] : cases) EXPECT_EQ(must(find_output(backend, wanted)).name, found);
  // find_device reports a name it cannot match, where find_output above fell back to the default
  // for "gone".
  EXPECT_EQ(error_of(find_device(backend, input, "Monitor")), "no input device matching 'Monitor'");
  EXPECT_THAT(input_device_names(backend), ElementsAre("speak"));
}

TEST(Devices, AMachineWithoutSoundSaysSo) {
  FakeBackend backend;
  EXPECT_EQ(error_of(find_output(backend, {})), "no default output device");
  EXPECT_EQ(error_of(find_output(backend, "USB")), "no output device matching 'USB'");
  backend.can_list = false;
  EXPECT_EQ(error_of(find_device(backend, input, "USB")), "enumerate input devices: no service");
  EXPECT_THAT(output_device_names(backend), IsEmpty());
  // Two channels are still offered when the devices cannot be listed.
  EXPECT_EQ(max_output_channels(backend, {}), 2);
}

TEST(Devices, TheChannelCountOnOfferIsFromTwoToSixteen) {
  for (const auto& [has, offered] : {std::pair<std::uint16_t, int>{1, 2}, {6, 6}, {32, 16}}) {
    FakeBackend backend;
    // The one-channel range comes last, so the count has to come from the widest range: 6 gives 6,
    // while 1 is raised to 2 and 32 is cut to 16. The name "other" matches nothing and leads to
    // the default, Card.
    backend.add("Card", output, {}, {{.channels = has}, {.channels = 1}});
    EXPECT_EQ(max_output_channels(backend, "other"), offered);
  }
}

template <class T>
void expect_codec(SampleFormat format, const std::array<T, 5>& expected) {
  const std::array<float, 5> samples{0.5f, -1, 0, 7, NAN};
  std::array<T, 5> encoded{};
  codec_of(format)->encode(samples, std::as_writable_bytes(std::span(encoded)));
  EXPECT_EQ(encoded, expected);
  std::array<float, 3> decoded{};
  // Only the first three values can survive the round trip, since 7 was cut to full scale and NAN
  // became silence. That is why decoded has three places.
  codec_of(format)->decode(std::as_bytes(std::span(expected)), decoded);
  EXPECT_THAT(decoded, ElementsAre(0.5f, -1, 0));
}

TEST(SampleFormat, IntegersSaturateAndTakeABrokenSampleAsSilence) {
  expect_codec<std::int16_t>(SampleFormat::i16, {16384, -32768, 0, 32767, 0});
  // Unsigned silence is the midpoint 32768, so 0.5 becomes 32768 + 16384 = 49152 and NAN becomes
  // 32768 rather than 0, which is full negative scale here.
  expect_codec<std::uint16_t>(SampleFormat::u16, {49152, 0, 32768, 65535, 32768});
  expect_codec<std::int32_t>(SampleFormat::i32, {1 << 30, INT32_MIN, 0, INT32_MAX, 0});
}

}  // namespace
}  // namespace zov::synth::audio
