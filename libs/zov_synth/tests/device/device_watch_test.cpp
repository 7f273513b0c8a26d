/*
 * Checks how a change in the system's devices is judged for one stream, how the verdict reaches
 * the streams' callbacks, and which outputs count as following the default. Device lists are made
 * up by hand or added to a fake backend, so no real device is needed.
 */
#include "device/device_watch.h"

#include <gmock/gmock.h>

#include "device/fake_backend.h"
#include "zov_synth/device/devices.h"
#include "zov_test/results.h"

namespace zov::synth::audio {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum Direction;
using enum DeviceVerdict;

// Speakers are the default output, and stay listed unless a case says otherwise.
DevicePicture picture(std::vector<std::string> outputs, std::optional<std::string> default_output,
                      std::vector<std::string> inputs = {"Microphone"}) {
  // The default input stays "Microphone" even when the list of inputs lacks it, so a lost
  // microphone is judged by the list.
  return {.output = {.active = std::move(outputs), .default_device = std::move(default_output)},
          .input = {.active = std::move(inputs), .default_device = "Microphone"}};
}

// A device missing from its own direction's list is lost, even for a stream on the default when a
// new default is already there. Only with its device still listed does such a stream hear of a new
// default, and a picture with no default at all moves nothing.
TEST(DeviceWatch, AStreamHearsOfItsOwnDeviceAndOnlyAMainOutputOnTheDefaultFollowsIt) {
  const WatchedStream on_default{.direction = output, .device = "Speakers", .follows_default = true};
  const WatchedStream by_name{.direction = output, .device = "Speakers"};
  const WatchedStream microphone{.direction = input, .device = "Microphone"};
  const struct {
    const char* what;
    WatchedStream stream;
    DevicePicture now;
    DeviceVerdict verdict;
  } cases[] = {
      {"nothing changed", on_default, picture({"Speakers", "HDMI"}, "Speakers"), carry_on},
      {"unplugged", by_name, picture({"HDMI"}, "HDMI"), lost},
      {"unplugged, as the default", on_default, picture({"HDMI"}, "HDMI"), lost},
      {"the last device unplugged", on_default, picture({}, {}), lost},
      {"headphones made the default", on_default, picture({"Speakers", "Headphones"}, "Headphones"),
       new_default},
      {"a chosen device stays", by_name, picture({"Speakers", "Headphones"}, "Headphones"), carry_on},
      {"between two defaults", on_default, picture({"Speakers", "Headphones"}, {}), carry_on},
      {"another output unplugged", microphone, picture({}, {}), carry_on},
      {"the microphone unplugged", microphone, picture({"Speakers"}, "Speakers", {"Line in"}), lost},
      {"only in the other direction", by_name, picture({"HDMI"}, "HDMI", {"Speakers"}), lost},
  };
  for (const auto& [what, stream, now, verdict] : cases) EXPECT_EQ(judge(stream, now), verdict) << what;
  // Both verdicts that reach a callback have a text, and neither may mention an underrun.
  for (const auto told : {lost, new_default}) {
    EXPECT_THAT(std::string(verdict_text(told)), testing::Not(testing::HasSubstr("underrun")));
  }
}

// Copies each text, as a view need not outlive the call.
struct Heard final : StreamCallback {
  void process(std::span<std::byte>) override {}
  void on_error(std::string_view text) override { texts.emplace_back(text); }
  std::vector<std::string> texts;
};

TEST(DeviceWatch, EachStreamIsToldOnceAndADroppedOneNever) {
  DeviceWatchers watchers;
  Heard main, microphone, dropped;
  watchers.add({.direction = output, .device = "Speakers", .follows_default = true}, main);
  watchers.add({.direction = input, .device = "Microphone"}, microphone);
  // What `add` returns is the handle that `remove` takes, so this watcher is gone before the first
  // picture.
  watchers.remove(watchers.add({.direction = output, .device = "Speakers"}, dropped));

  watchers.tell(picture({"Speakers"}, "Speakers"));
  EXPECT_THAT(main.texts, IsEmpty());
  // The speakers are still listed, so the main stream hears of the new default, and the microphone
  // of nothing.
  watchers.tell(picture({"Speakers", "Headphones"}, "Headphones"));
  // Now the speakers and the microphone are both gone. The main stream has had its one message and
  // gets no second; the microphone gets its first.
  watchers.tell(picture({"Headphones"}, "Headphones", {}));
  // Everything is gone, yet both have been told, so the lists below hold one text each.
  watchers.tell(picture({}, {}, {}));
  EXPECT_THAT(main.texts, ElementsAre("the system's default sound device has changed"));
  EXPECT_THAT(microphone.texts, ElementsAre("the sound device has gone away"));
  EXPECT_THAT(dropped.texts, IsEmpty());
}

// The main output on the system's default moves with it; one the host chose by name stays on it.
TEST(DeviceWatch, TheMainOutputFollowsTheDefaultOnlyWhereItTookIt) {
  FakeBackend backend;
  backend.add("Speakers", output);
  backend.add("USB Speakers", output);
  backend.add("Microphone", input);
  // No name takes the default and follows it. "USB" finds "USB Speakers" by a part of its name,
  // and "Speakers" is found too, so neither follows. "gone" matches nothing and falls back to the
  // default, which it then follows.
  const std::pair<DeviceName, bool> cases[] = {
      {{}, true}, {"USB", false}, {"Speakers", false}, {"gone", true}};
  for (const auto& [wanted, follows] : cases) {
    EXPECT_EQ(test::must(find_output(backend, wanted)).follows_default, follows)
        << wanted.value_or("default");
  }
  // An input does not follow the default even when no name was asked for.
  EXPECT_FALSE(test::must(find_device(backend, input, {})).follows_default);
}

}  // namespace
}  // namespace zov::synth::audio
