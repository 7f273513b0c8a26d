// The player's command line.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "zov_base/result.h"

namespace zov::player {

struct Args {
  enum class Request { play, help, list_devices };

  Request request = Request::play;
  std::optional<std::string> config;
  std::optional<std::string> library;
  std::vector<std::string> soundfonts;
  std::optional<std::string> device;
  std::optional<std::string> song;  // a catalogue code or a song file
};

// What follows a request for help or for the device list is not looked at. `program` is the name that the
// usage gives the player: its file name as it is run, without an extension.
Result<Args> parse_args(std::span<const std::string> words, std::string_view program);
std::string usage(std::string_view program);

}  // namespace zov::player
