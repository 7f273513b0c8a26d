#include "stems/stem_decode.h"

#include <gtest/gtest.h>

#include "zov_fixtures/instruments.h"
#include "zov_test/results.h"

namespace zov::player {
namespace {

// Silence packs far tighter than sound: a FLAC frame of a few bytes holds 65,535 frames of it. A stem stops
// where a file of its size could hold no more real sound, as it stops at its longest.
TEST(StemDecode, StopsWhereAFileOfItsSizeCouldHoldNoMoreSound) {
  const auto decoded_frames = [](const Bytes& file) {
    const auto stems =
        test::must(load_stems(std::vector<song::Stem>{{.info = {.name = "pad"}, .audio = file}}));
    return stems.at(0).left.size();
  };
  EXPECT_EQ(decoded_frames(fixtures::silent_flac(1)), fixtures::silent_flac_block);
  const auto hours = fixtures::silent_flac(64);
  const auto most = 65536 + 256 * hours.size();
  EXPECT_GT(decoded_frames(hours), most);
  EXPECT_LE(decoded_frames(hours), most + fixtures::silent_flac_block);
}

}  // namespace
}  // namespace zov::player
