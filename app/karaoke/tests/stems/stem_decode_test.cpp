#include "stems/stem_decode.h"

#include <gmock/gmock.h>

#include "i18n/language.h"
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

// A file that ends before its first sound has no sound, as an empty track has.
TEST(StemDecode, TellsOfAnOggFileOfItsHeadersAlone) {
  use_language(config::Lang::thai);
  const std::vector<song::Stem> stems{{.info = {.name = "bell"}, .audio = fixtures::vorbis_headers(22050)}};
  EXPECT_EQ(test::error_of(load_stems(stems)), "bell: ไฟล์นี้ไม่มีเสียง");
}

std::vector<song::Stem> silent_stems(std::size_t count, std::size_t blocks, std::uint32_t rate = 48000) {
  std::vector<song::Stem> stems;
  for (std::size_t i = 0; i < count; ++i) {
    stems.push_back(
        {.info = {.name = fmt::format("pad {}", i)}, .audio = fixtures::silent_flac(blocks, rate)});
  }
  return stems;
}

// The stems of a song decode within one budget of samples, taken before the memory; a silent track counts
// once for its two channels, as it is kept as one.
TEST(StemDecode, RefusesASongWhoseStemsTogetherPassTheirBudget) {
  use_language(config::Lang::thai);
  constexpr std::size_t stem_frames = fixtures::silent_flac_block;
  constexpr std::size_t most = 2 * stem_frames + 20000;  // and the last packet that each may reserve for
  media::SongBudget two_stems(most);
  const auto loaded = test::must(load_stems(silent_stems(2, 1), two_stems));
  EXPECT_EQ(loaded.at(1).left.size(), stem_frames);
  EXPECT_TRUE(loaded.at(1).right.empty());

  media::SongBudget three_stems(most);
  EXPECT_THAT(test::error_of(load_stems(silent_stems(3, 1), three_stems)),
              testing::HasSubstr(fmt::format("เกิน {} ตัวอย่าง", most)));
}

// A studio recording at 192 kHz holds more frames in five minutes than twenty minutes do at 48 kHz. Its bytes
// pay for them, so it plays to its end rather than fall silent in the middle of the song.
TEST(StemDecode, PlaysAHighRateStemToItsEnd) {
  constexpr std::uint32_t rate = 192000;
  constexpr std::size_t frames = 1200 * 48000 + rate;
  const auto file = fixtures::riff_file("WAVE", {fixtures::wav_format_chunk({.rate = rate, .bits = 8}),
                                                 fixtures::riff_chunk("data", Bytes(frames, 0x80))});
  const auto loaded =
      test::must(load_stems(std::vector<song::Stem>{{.info = {.name = "room"}, .audio = file}}));
  EXPECT_EQ(loaded.at(0).left.size(), frames);
}

}  // namespace
}  // namespace zov::player
