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
  const auto most = 65536 + 1024 * hours.size();
  EXPECT_GT(decoded_frames(hours), most);
  EXPECT_LE(decoded_frames(hours), most + fixtures::silent_flac_block);
}

// A part that plays only at the song's end is silent up to there, and Vorbis packs silence to some 360 frames
// a byte: the stem still plays to its end.
TEST(StemDecode, PlaysAStemThatIsSilentButForItsLastSecondToItsEnd) {
  constexpr std::uint32_t rate = 48000;
  fixtures::Pcm values(240 * rate);
  const auto tone = fixtures::sine_pcm(440, rate, rate);
  std::ranges::copy(tone, values.end() - rate);
  const auto stems = test::must(load_stems(
      std::vector<song::Stem>{{.info = {.name = "bell"}, .audio = fixtures::vorbis_file(values, rate)}}));
  EXPECT_EQ(stems.at(0).left.size(), values.size());
}

}  // namespace
}  // namespace zov::player
