/*
 * Turns the light settings and a time into one colour per fixture, lays those colours out as DMX
 * channels and packs the channels as an ArtDmx packet. Nothing is remembered between calls, so the
 * same settings and input give the same frame, and effects follow from the time alone.
 * `light_frame` does the colour work and hands each result to `write_fixture`. The addresses that
 * the latter relies on can come from `auto_address`.
 */
#include "lights/dmx.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

#include "zov_base/numeric.h"
#include "zov_base/unicode.h"

namespace zov::lights {
namespace {

using config::Rgb;

constexpr Rgb black{0, 0, 0};

std::uint8_t channel(double value) {
  return round_to<std::uint8_t>(value);
}

Rgb scaled(const Rgb& colour, double k) {
  return {channel(colour[0] * k), channel(colour[1] * k), channel(colour[2] * k)};
}

double fraction(double value) {
  // Floor, not truncation, keeps the result from going negative: -0.25 gives 0.75.
  return value - std::floor(value);
}

// The colour wheel at `h` in 0..1, at full brightness.
Rgb hue(double h) {
  // The whole part of `h6` picks a sixth of the wheel and `x` is the channel that rises or falls
  // within it. For 0.25, `h6` is 1.5 and `x` is 0.5, which gives half red and full green.
  const double h6 = 6 * h;
  const double x = 1 - std::abs(std::fmod(h6, 2.0) - 1);
  const auto [r, g, b] = [&]() -> std::array<double, 3> {
    switch (static_cast<int>(std::floor(h6))) {
      case 0: return {1, x, 0};
      case 1: return {x, 1, 0};
      case 2: return {0, 1, x};
      case 3: return {0, x, 1};
      case 4: return {x, 0, 1};
      default: return {1, 0, x};
    }
  }();
  return {channel(r * 255), channel(g * 255), channel(b * 255)};
}

// The brightness of the rig: dark in the second half of every strobe flash.
double level(const Config& config, const FrameInput& input) {
  if (input.blackout) return 0;
  // With a strobe of 2, a flash lasts half a second: at 0.3 s the fraction is 0.6, so the rig is
  // dark.
  if (config.strobe > 0 && fraction(config.strobe * input.time) >= 0.5) return 0;
  return bounded(static_cast<double>(config.master), 0, 1);
}

void write_fixture(Universe& universe, const Fixture& fixture, const Rgb& colour) {
  const std::size_t start = std::clamp<std::size_t>(fixture.address, 1, universe_size);
  const auto count = static_cast<std::size_t>(channel_count(fixture.kind));
  // A fixture that would reach past the end is left out whole. An `rgb3` fits at `universe_size -
  // 2`, but not one address later.
  if (start + count - 1 > universe_size) return;
  const auto [r, g, b] = colour;
  // The part that all three colours share goes to the white lamp: 200, 150, 100 becomes 100, 50, 0
  // with white 100. As `w` is the smallest, no subtraction falls below 0.
  const std::uint8_t w = std::min({r, g, b});
  const auto values = [&]() -> std::vector<std::uint8_t> {
    switch (fixture.kind) {
      case FixtureKind::dimmer1: return {std::max({r, g, b})};
      case FixtureKind::rgb3: return {r, g, b};
      case FixtureKind::rgbw4:
        return {static_cast<std::uint8_t>(r - w), static_cast<std::uint8_t>(g - w),
                static_cast<std::uint8_t>(b - w), w};
      case FixtureKind::dim_rgb4: return {255, r, g, b};
      case FixtureKind::rgb7: return {255, r, g, b, 0, 0, 0};
    }
    return {};
  }();
  // DMX addresses count from 1, array places from 0.
  std::ranges::copy(values, universe.begin() + static_cast<std::ptrdiff_t>(start - 1));
}

}  // namespace

void auto_address(std::vector<Fixture>& fixtures) {
  int next = 1;
  for (auto& fixture : fixtures) {
    // Fixtures are packed without gaps: an `rgb3`, an `rgb7` and an `rgb3` get 1, 4 and 11. Once
    // the universe is full, the rest get the last address.
    fixture.address = static_cast<std::uint16_t>(std::min<int>(next, universe_size));
    next = std::min<int>(next + channel_count(fixture.kind), universe_size + 1);
  }
}

Frame light_frame(const Config& config, const FrameInput& input) {
  const double brightness = level(config, input);
  // At 120 bpm, 2.25 s is 4.5 beats: `beat` is 4 and `phase` 0.5.
  const double beats = std::max(static_cast<double>(config.bpm), 1.0) * input.time / 60;
  const auto beat = saturate<std::int64_t>(std::floor(beats));
  const double phase = fraction(beats);
  const Rgb& chosen = config.color;
  // Full on the beat, then falling with the square: a quarter is left halfway to the next one.
  const Rgb on_beat = scaled(chosen, std::min(1.0, (1 - phase) * (1 - phase)));
  // One breath takes two beats, dark on even beats and full on odd ones.
  const Rgb breath = scaled(chosen, bounded(0.5 - 0.5 * std::cos(std::numbers::pi * beats), 0, 1));

  const std::size_t n = config.fixtures.size();
  Frame frame;
  frame.colours.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    const Fixture& fixture = config.fixtures[i];
    Rgb colour = black;
    // The order matters: blackout and a disabled fixture win over identifying, and identifying
    // skips `brightness`, so the fixture shows white even with the master at 0.
    if (input.blackout || !fixture.enabled) {
      colour = black;
    } else if (input.identify) {
      colour = *input.identify == i ? Rgb{255, 255, 255} : black;
    } else {
      const auto index = static_cast<std::int64_t>(i);
      switch (config.effect) {
        case Effect::still: colour = chosen; break;
        case Effect::rainbow:
          // The wheel is spread over the rig and turns once in 8 beats. With four fixtures at beat
          // 2, the first is at 0.25 and the second at 0.5.
          colour = hue(fraction(static_cast<double>(i) / static_cast<double>(n) + beats / 8));
          break;
        case Effect::chase:
          colour = wrap(beat, static_cast<std::int64_t>(n)) == index ? chosen : black;
          break;
        case Effect::breathe: colour = breath; break;
        case Effect::beat: colour = on_beat; break;
        // Lit where index and beat are both even or both odd, so neighbours trade places on each
        // beat.
        case Effect::swap: colour = ((index ^ beat) & 1) == 0 ? chosen : black; break;
      }
      colour = scaled(colour, brightness);
    }
    // Dark and disabled fixtures get an entry too, so that colours and fixtures share their
    // indices.
    frame.colours.push_back(colour);
    write_fixture(frame.universe, fixture, colour);
  }
  return frame;
}

std::optional<std::string> dotted_ipv4(std::string_view text) {
  const std::string_view ip = trim(text);
  if (ip.empty() || ip.size() > 15) return std::nullopt;
  std::string_view rest = ip;
  for (int part = 0; part < 4; ++part) {
    if (part > 0) {
      if (rest.empty() || rest.front() != '.') return std::nullopt;
      rest.remove_prefix(1);
    }
    const auto digits = std::min(rest.find_first_not_of("0123456789"), rest.size());
    // At most three digits, so the number cannot overflow and `from_chars` cannot fail.
    if (digits == 0 || digits > 3) return std::nullopt;
    int number = 0;
    std::from_chars(rest.data(), rest.data() + digits, number);
    if (number > 255) return std::nullopt;
    rest.remove_prefix(digits);
  }
  if (!rest.empty()) return std::nullopt;
  return std::string(ip);
}

std::array<std::uint8_t, art_dmx_size> art_dmx(std::uint8_t sequence, std::uint16_t universe,
                                               const Universe& channels) {
  // The universe goes low byte first, so 300 is sent as 44, 1, but the length at the end goes high
  // byte first.
  std::array<std::uint8_t, art_dmx_size> packet{'A',
                                                'r',
                                                't',
                                                '-',
                                                'N',
                                                'e',
                                                't',
                                                0,
                                                0x00,
                                                0x50,  // OpDmx, low byte first
                                                0x00,
                                                14,  // protocol version, high byte first
                                                sequence,
                                                0,
                                                static_cast<std::uint8_t>(universe & 0xff),
                                                static_cast<std::uint8_t>((universe >> 8) & 0x7f),
                                                universe_size >> 8,
                                                universe_size & 0xff};
  // The channels follow the 18 header bytes.
  std::ranges::copy(channels, packet.begin() + 18);
  return packet;
}

}  // namespace zov::lights
