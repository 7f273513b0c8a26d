/*
 * Checks how a rig, an effect and a moment become one frame of 512 DMX channels with a colour for
 * each fixture, and how that frame is packed for Art-Net. `light_frame` gets its time as an
 * argument, so each case fixes the moment and compares exact bytes, with no clock or socket. The
 * rest covers handing out addresses and reading the address of the node. Unless a test says
 * otherwise, fixtures have three channels and the colour is 255, 0, 60.
 */
#include "lights/dmx.h"

#include <gmock/gmock.h>

namespace zov::lights {
namespace {

using config::Rgb;
using testing::Each;
using testing::ElementsAre;

Config rig(std::vector<Fixture> fixtures, Effect effect = Effect::still) {
  return {.fixtures = std::move(fixtures), .effect = effect};
}

// `first` counts from 1 as DMX addresses do, while the array counts from 0. The last channel asked
// for, `first + count - 1`, must not pass 512.
std::vector<std::uint8_t> channels(const Frame& frame, std::size_t first, std::size_t count) {
  return {frame.universe.begin() + static_cast<std::ptrdiff_t>(first - 1),
          frame.universe.begin() + static_cast<std::ptrdiff_t>(first - 1 + count)};
}

TEST(LightFrame, WritesEachKindOfFixtureInItsChannels) {
  Config config = rig({{"dim", 1, FixtureKind::dimmer1},
                       {"rgb", 2, FixtureKind::rgb3},
                       {"rgbw", 5, FixtureKind::rgbw4},
                       {"dimrgb", 9, FixtureKind::dim_rgb4},
                       {"seven", 13, FixtureKind::rgb7}});
  config.color = {255, 200, 100};
  const Frame frame = light_frame(config, {});
  // The fixtures take 1 + 3 + 4 + 4 + 7 = 19 channels, and the twentieth stays 0. For `rgbw4` the
  // part common to all three colours moves to white: the least of 255, 200, 100 is 100, which
  // leaves 155, 100, 0 and white 100. Kinds with a dimmer send it at 255 ahead of the colour.
  EXPECT_THAT(channels(frame, 1, 20), ElementsAre(255, 255, 200, 100, 155, 100, 0, 100, 255, 255, 200, 100,
                                                  255, 255, 200, 100, 0, 0, 0, 0));
  EXPECT_THAT(channels(frame, 21, 492), Each(0));
  EXPECT_THAT(frame.colours, Each(Rgb{255, 200, 100}));
}

TEST(LightFrame, KeepsFixturesInsideTheUniverse) {
  // Address 0 is taken as 1.
  const Frame at_zero = light_frame(rig({{"a", 0}}), {});
  EXPECT_THAT(channels(at_zero, 1, 3), ElementsAre(255, 0, 60));

  // Seven channels from 506 end exactly at 512. From 507 they would need 513, so the fixture is
  // left out whole, not cut short. An address of 600 is held at 512, where a single channel still
  // fits. Both fixtures keep their entry in `colours`.
  const Frame fits = light_frame(rig({{"a", 506, FixtureKind::rgb7}}), {});
  EXPECT_THAT(channels(fits, 506, 7), ElementsAre(255, 255, 0, 60, 0, 0, 0));
  const Frame spills =
      light_frame(rig({{"a", 507, FixtureKind::rgb7}, {"b", 600, FixtureKind::dimmer1}}), {});
  EXPECT_THAT(channels(spills, 500, 12), Each(0));
  EXPECT_THAT(channels(spills, 512, 1), ElementsAre(255));
  EXPECT_EQ(spills.colours.size(), 2u);

  const Frame overlapping = light_frame(rig({{"a", 1}, {"b", 2, FixtureKind::dimmer1}}), {});
  EXPECT_THAT(channels(overlapping, 1, 3), ElementsAre(255, 255, 60));

  EXPECT_THAT(light_frame(rig({}), {}).universe, Each(0));
}

TEST(LightFrame, BlackoutBeatsIdentifyWhichBeatsTheEffect) {
  Config config = rig({{"a", 1, FixtureKind::dim_rgb4}, {"b", 5}, {"off", 8, FixtureKind::rgb3, false}});
  config.master = 0.2f;
  config.strobe = 2;

  const Frame dark = light_frame(config, {.blackout = true, .identify = 1});
  // The 255 is the dimmer channel of "a", which stays up in a blackout; the darkness comes from
  // the colour channels.
  EXPECT_THAT(channels(dark, 1, 10), ElementsAre(255, 0, 0, 0, 0, 0, 0, 0, 0, 0));
  EXPECT_THAT(dark.colours, Each(Rgb{0, 0, 0}));

  // In the dark half of a strobe flash and at a low master, identify still shows full white.
  const Frame found = light_frame(config, {.time = 0.3, .identify = 1});
  EXPECT_THAT(found.colours, ElementsAre(Rgb{0, 0, 0}, Rgb{255, 255, 255}, Rgb{0, 0, 0}));
  // Index 2 is the fixture that is switched off. It stays dark, and so do the other two, although
  // the strobe is in its lit half at time 0.
  const Frame disabled = light_frame(config, {.identify = 2});
  EXPECT_THAT(disabled.colours, Each(Rgb{0, 0, 0}));
}

TEST(LightFrame, MasterAndStrobeSetTheLevel) {
  Config config = rig({{"a", 1}});
  config.master = 0.5f;
  // Half of 255 is 127.5, which rounds up to 128; half of 60 is 30.
  EXPECT_THAT(light_frame(config, {}).colours, ElementsAre(Rgb{128, 0, 30}));

  config.master = 1;
  config.strobe = 2;
  // Two flashes a second make a period of 0.5 s, lit for the first half. The dark part starts
  // exactly at 0.25 and the next flash exactly at 0.5.
  const std::pair<double, Rgb> strobe[] = {
      {0.0, {255, 0, 60}}, {0.24, {255, 0, 60}}, {0.25, {0, 0, 0}}, {0.49, {0, 0, 0}}, {0.5, {255, 0, 60}}};
  for (const auto& [time, colour] : strobe) {
    EXPECT_THAT(light_frame(config, {.time = time}).colours, ElementsAre(colour)) << time;
  }
}

TEST(LightFrame, EffectsFollowTheBeat) {
  const std::vector<Fixture> four{{"1", 1}, {"2", 4}, {"3", 7}, {"4", 10}};
  const Rgb c{255, 0, 60};
  const Rgb o{0, 0, 0};
  struct Case {
    Effect effect;
    float bpm;
    double time;
    std::vector<Rgb> colours;
  };
  // Times turn into beats by `time * bpm / 60`. Chase lights the fixture at beat modulo 4: 5.5 s
  // at 60 is beat 5, so the second one. Beat has fallen to a quarter at half a beat: 255 / 4 =
  // 63.75, shown as 64. Breathe rises from dark to full over one beat; a quarter of the way, (1 -
  // cos 45°) / 2 = 0.146 gives 37. Rainbow spaces four fixtures a quarter of the colour wheel
  // apart, and four beats move each by half of it.
  const Case cases[] = {
      {Effect::chase, 60, 0.5, {c, o, o, o}},
      {Effect::chase, 60, 5.5, {o, c, o, o}},
      {Effect::chase, 0, 61, {o, c, o, o}},  // a tempo of 0 plays at 1 beat a minute
      {Effect::swap, 60, 0.5, {c, o, c, o}},
      {Effect::swap, 60, 1.5, {o, c, o, c}},
      {Effect::beat, 60, 0, {c, c, c, c}},
      {Effect::beat, 60, 0.5, {{64, 0, 15}, {64, 0, 15}, {64, 0, 15}, {64, 0, 15}}},
      {Effect::breathe, 60, 0, {o, o, o, o}},
      {Effect::breathe, 60, 1, {c, c, c, c}},
      {Effect::breathe, 60, 0.25, {{37, 0, 9}, {37, 0, 9}, {37, 0, 9}, {37, 0, 9}}},
      {Effect::rainbow, 60, 0, {{255, 0, 0}, {128, 255, 0}, {0, 255, 255}, {128, 0, 255}}},
      {Effect::rainbow, 60, 4, {{0, 255, 255}, {128, 0, 255}, {255, 0, 0}, {128, 255, 0}}},
  };
  for (const auto& [effect, bpm, time, colours] : cases) {
    Config config = rig(four, effect);
    config.bpm = bpm;
    EXPECT_EQ(light_frame(config, {.time = time}).colours, colours)
        << static_cast<int>(effect) << " at " << time;
  }
}

TEST(AutoAddress, PacksTheChannelsAndStopsAtTheLast) {
  std::vector<Fixture> fixtures{{"a", 9, FixtureKind::dimmer1}, {"b", 9, FixtureKind::rgb7}, {"c", 9}};
  auto_address(fixtures);
  // The old addresses do not matter: 1, then 1 + 1 = 2, then 2 + 7 = 9.
  EXPECT_EQ(fixtures[0].address, 1);
  EXPECT_EQ(fixtures[1].address, 2);
  EXPECT_EQ(fixtures[2].address, 9);

  std::vector<Fixture> many(300, Fixture{"par", 1, FixtureKind::rgb3});
  auto_address(many);
  // Index 170 gets 170 * 3 + 1 = 511. The next would be 514, so it and all after it are held at
  // 512.
  EXPECT_EQ(many[170].address, 511);
  EXPECT_EQ(many[171].address, 512);
  EXPECT_EQ(many[299].address, 512);

  std::vector<Fixture> pars{{"PAR 1"}, {"PAR 2"}, {"PAR 3"}, {"PAR 4"}};
  auto_address(pars);
  // Packing four fixtures of the default kind gives the default rig, so a change to either the
  // names or the addresses in `Config` shows up here.
  EXPECT_EQ(pars, Config{}.fixtures);
}

TEST(DottedIpv4, TakesFourNumbersAndNothingElse) {
  // Spaces around the address are dropped, and the result comes back without them. Each part must
  // be one to three digits and at most 255: "0001" is refused for its length, "+1" for its sign.
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"192.168.1.50", "192.168.1.50"},
      {" 192.168.1.50 ", "192.168.1.50"},
      {"255.255.255.255", "255.255.255.255"},
      {"1.2.3", std::nullopt},
      {"999.1.1.1", std::nullopt},
      {"1.2.3.256", std::nullopt},
      {"1.2.3.4.", std::nullopt},
      {"1..3.4", std::nullopt},
      {"0001.2.3.4", std::nullopt},
      {"+1.2.3.4", std::nullopt},
      {"fe80::1", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(dotted_ipv4(text), expected) << text;
}

TEST(ArtDmx, LaysOutTheHeaderAndTheChannels) {
  Universe channels{};
  channels[0] = 7;
  channels[511] = 9;
  const auto packet = art_dmx(42, 256, channels);
  // The header takes 18 bytes, and its numbers differ in byte order: the opcode 0x5000 and the
  // universe go low byte first, the version 14 and the length 512 high byte first. Universe 256 is
  // therefore 0, 1, and channel 512 lands at 18 + 511 = 529.
  EXPECT_THAT(
      std::vector(packet.begin(), packet.begin() + 18),
      ElementsAre('A', 'r', 't', '-', 'N', 'e', 't', 0, 0x00, 0x50, 0x00, 0x0e, 42, 0, 0, 1, 0x02, 0x00));
  EXPECT_EQ(packet[18], 7);
  EXPECT_EQ(packet[529], 9);

  EXPECT_EQ(art_dmx(1, 32767, channels)[14], 255);
  EXPECT_EQ(art_dmx(1, 32767, channels)[15], 127);
  // A universe has 15 bits, so the top one is cleared: 40000 >> 8 is 156, sent as 28.
  EXPECT_EQ(art_dmx(1, 40000, channels)[15], (40000 >> 8) & 0x7f);
}

}  // namespace
}  // namespace zov::lights
