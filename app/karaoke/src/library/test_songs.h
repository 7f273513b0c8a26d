// The eight songs that come inside the program. The build makes them from the sheets in assets/songs.
#pragma once

#include <span>
#include <string_view>

#include "zov_base/bytes.h"

namespace zov::player {

struct TestSong {
  std::string_view file_name;
  ByteSpan bytes;
};

std::span<const TestSong> test_songs();

}  // namespace zov::player
