// A place in a song, or its length, as the user reads it.
#pragma once

#include <string>

namespace zov::player {

// "3:05". Parts of a second are dropped, and a negative time is "0:00".
std::string minutes_seconds(double seconds);

}  // namespace zov::player
