// What the player calls itself.
#pragma once

#include <string_view>

#include "program_version.h"

namespace zov::player {

inline constexpr std::string_view product_name = "ZOVELTA KARAOKE";
// Song files can ask for a least version.
inline constexpr std::string_view program_version = ZOV_PROGRAM_VERSION;

// The build option ZOV_SITE; empty when the build has none.
std::string_view site_address();
// The build option ZOV_RELEASE_KEY: the public half of the key that signs releases and patches, 64 hex
// digits. Empty when the build has none, and then no update is taken.
std::string_view release_key();
// The build options ZOV_CONTACT_PAGE and ZOV_SHOP_PAGE, web addresses; empty when the build has none.
std::string_view contact_address();
std::string_view shop_address();

}  // namespace zov::player
