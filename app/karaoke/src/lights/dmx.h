// The colours of the rig in one frame, the DMX universe that carries them, and its Art-Net packet.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/lights.h"

namespace zov::lights {

constexpr std::size_t universe_size = 512;
constexpr std::size_t art_dmx_size = 18 + universe_size;
constexpr std::uint16_t art_net_port = 6454;

using Universe = std::array<std::uint8_t, universe_size>;

// Packs the start channels from 1 in list order; fixtures past the last channel all get 512.
void auto_address(std::vector<Fixture>& fixtures);

struct FrameInput {
  double time = 0;  // UI time, in seconds
  bool blackout = false;
  std::optional<std::size_t> identify;  // set only while identify lasts
};

struct Frame {
  std::vector<config::Rgb> colours;  // one per fixture, after master and strobe
  Universe universe{};
};

Frame light_frame(const Config& config, const FrameInput& input);

// The node's address when `text` is a dotted IPv4 address, white space around it aside.
std::optional<std::string> dotted_ipv4(std::string_view text);

// An ArtDmx packet of protocol 14 carrying the whole universe.
std::array<std::uint8_t, art_dmx_size> art_dmx(std::uint8_t sequence, std::uint16_t universe,
                                               const Universe& channels);

}  // namespace zov::lights
