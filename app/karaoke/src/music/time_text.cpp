#include "music/time_text.h"

#include <fmt/core.h>

#include <cstdint>

#include "zov_base/numeric.h"

namespace zov::player {

std::string minutes_seconds(double seconds) {
  const auto whole = saturate<std::uint32_t>(seconds);
  return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

}  // namespace zov::player
