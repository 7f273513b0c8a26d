/*
 * Checks which sound output the rhythm click gets when it is routed to a device of its own.
 * click_device_for() is the plain choice from a stored name, a list and the default, tested by
 * table. The other tests go through the whole app with a list of pretend outputs, and look at the
 * stored settings and at the devices the sound card reports as in use.
 */
#include "rhythm/click_route.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "config/settings.h"
#include "support/test_app.h"

namespace zov::player {
namespace {

using synth::ClickRoute;

// The rhythm window asks show mode's door before either; these are unlocked.
void choose_route(App& app, ClickRoute route) {
  choose_click_route(app, route, show_pass(app, LockedButton::sound_output).value());
}
// Needs the same pass as choose_route, since both belong to the sound output button; value()
// throws if the door is locked.
void choose_device(App& app, const std::string& device) {
  choose_click_device(app, device, show_pass(app, LockedButton::sound_output).value());
}

TEST(ClickDevice, TakesTheStoredOneWhileItIsListedElseAnotherThanTheDefault) {
  using Names = std::vector<std::string>;
  // A stored name wins only while it is listed. Otherwise the first listed device that is not the
  // default is taken, so USB comes before HDMI; the default itself is the last resort, and an
  // empty list gives no device.
  const struct {
    std::optional<std::string> stored;
    Names listed;
    std::optional<std::string> chosen;
  } cases[] = {
      {"USB", {"Speakers", "USB"}, "USB"},
      {"Gone", {"Speakers", "USB"}, "USB"},
      {std::nullopt, {"Speakers", "USB", "HDMI"}, "USB"},
      {std::nullopt, {"Speakers"}, "Speakers"},
      {"Gone", {}, std::nullopt},
  };
  for (const auto& [stored, listed, chosen] : cases) {
    EXPECT_EQ(click_device_for(stored, listed, std::string("Speakers")), chosen) << stored.value_or("-");
  }
}

TEST(ClickRoute, OpensTheDeviceOfItsOwnAndClosesItForAnotherRouteButKeepsItsName) {
  TestApp player;
  player.sound_card.outputs = {"Speakers", "USB"};
  player->settings.outputs.click_device = "A device that has gone";
  choose_route(player, ClickRoute::device);
  EXPECT_EQ(player->settings.outputs.click_route, ClickRoute::device);
  // The device that has gone is replaced in the settings too, not just for this session's output.
  EXPECT_EQ(player->settings.outputs.click_device, "USB");
  EXPECT_THAT(player.sound_card.in_use(), testing::Contains("USB"));

  choose_route(player, ClickRoute::split);
  EXPECT_EQ(player->settings.outputs.click_route, ClickRoute::split);
  // Leaving the device route closes the output but keeps its name, so coming back to the route can
  // open the same one.
  EXPECT_EQ(player->settings.outputs.click_device, "USB");
  EXPECT_THAT(player.sound_card.in_use(), testing::Not(testing::Contains("USB")));

  choose_route(player, ClickRoute::device);
  choose_device(player, "Speakers");
  EXPECT_EQ(player->settings.outputs.click_device, "Speakers");
  EXPECT_THAT(player.sound_card.in_use(), testing::Not(testing::Contains("USB")));
}

TEST(ClickRoute, WithNoOutputAtAllTheRouteStays) {
  TestApp player;
  // Discards messages left from the start of the app, so the comparison at the end sees just the
  // one caused by the choice.
  player.take_toasts();
  player.sound_card.outputs.clear();
  choose_route(player, ClickRoute::device);
  EXPECT_EQ(player->settings.outputs.click_route, ClickRoute::mixed);
  EXPECT_EQ(player.take_toasts(), std::vector<std::string>{"! ไม่พบอุปกรณ์เสียงอื่น"});
}

}  // namespace
}  // namespace zov::player
