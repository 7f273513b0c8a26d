// What the player calls itself.
#pragma once

#include <string_view>

namespace zov::player {

inline constexpr std::string_view product_name = "ZOVELTA KARAOKE";
// Song files can ask for a least version.
inline constexpr std::string_view program_version = "7.0.0";

// The build option ZOV_SITE; empty when the build has none.
std::string_view site_address();

}  // namespace zov::player
