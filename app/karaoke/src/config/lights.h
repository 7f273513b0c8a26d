// The stage lights and their show, as lights.json keeps them.
#pragma once

#include <vector>

#include "config/colour.h"
#include "config/data_file.h"

namespace zov::lights {

// A light's DMX channels.
enum class FixtureKind : std::uint8_t {
  dimmer1,   // brightness
  rgb3,      // red, green, blue
  rgbw4,     // red, green, blue, white
  dim_rgb4,  // dimmer, red, green, blue
  rgb7,      // dimmer, red, green, blue, strobe, program, speed
};

constexpr int channel_count(FixtureKind kind) {
  constexpr int counts[] = {1, 3, 4, 4, 7};
  return counts[static_cast<int>(kind)];
}

enum class Effect : std::uint8_t { still, rainbow, chase, breathe, beat, swap };

struct Fixture {
  std::string name;
  std::uint16_t address = 1;  // its first channel, from 1; a file may name one that DMX does not have
  FixtureKind kind = FixtureKind::rgb3;
  bool enabled = true;

  bool operator==(const Fixture&) const = default;
};

struct Config {
  std::vector<Fixture> fixtures{{"PAR 1", 1}, {"PAR 2", 4}, {"PAR 3", 7}, {"PAR 4", 10}};
  std::string ip = "255.255.255.255";  // of the Art-Net box; unchecked
  std::uint16_t universe = 0;
  float master = 1;
  config::Rgb color{255, 0, 60};
  Effect effect = Effect::still;
  float bpm = 120;
  float strobe = 0;  // flashes per second

  bool operator==(const Config&) const = default;
};

// The text of lights.json, as it is saved and read back.
std::string config_to_json(const Config& lights);
Result<Config> config_from_json(std::string_view text);

config::DataFile config_file(const std::optional<std::string>& data_folder);
// Only the first call for a file reads it. A missing or damaged file leaves `lights` as it is.
void load_config(config::DataFile& file, Config& lights);
Result<> save_config(config::DataFile& file, const Config& lights);

}  // namespace zov::lights
