#include <gmock/gmock.h>

#include "analysis/lowpass.h"
#include "craft_mp3/encoder.h"
#include "stream/bit_writer.h"
#include "stream/header.h"
#include "zov_test/results.h"

namespace zov::mp3 {
namespace {

using testing::ElementsAre;

Bytes header_of(const FrameHeader& header) {
  const auto head = header.head({});
  return {head.begin(), head.begin() + 4};
}

TEST(FrameHeader, SpellsTheStandardsFields) {
  const std::pair<FrameHeader, std::vector<std::uint8_t>> cases[] = {
      {{.sample_rate = 44100, .bitrate = 128, .channels = 2}, {0xFF, 0xFB, 0x90, 0x40}},
      {{.sample_rate = 44100, .bitrate = 128, .channels = 2, .mid_side = true}, {0xFF, 0xFB, 0x90, 0x60}},
      {{.sample_rate = 44100, .bitrate = 128, .channels = 2, .padding = true}, {0xFF, 0xFB, 0x92, 0x40}},
      {{.sample_rate = 22050, .bitrate = 64, .channels = 1}, {0xFF, 0xF3, 0x80, 0xC0}},
      {{.sample_rate = 44100, .bitrate = 128, .channels = 2, .crc = true}, {0xFF, 0xFA, 0x90, 0x40}},
  };
  for (const auto& [header, bytes] : cases) EXPECT_EQ(header_of(header), bytes);
  // With a CRC, two bytes of it stand between the header and the side information.
  EXPECT_EQ(
      (FrameHeader{.sample_rate = 48000, .bitrate = 320, .channels = 2, .crc = true}.head(Bytes(32)).size()),
      4u + 2 + 32);
}

TEST(BitWriter, PacksBitsMostSignificantFirst) {
  BitWriter out;
  out.put_bits(0x7FF, 11);
  out.put_bits(3, 2);
  out.put_bits(1, 2);
  out.put_bits(0, 0);
  out.put_bits(0xFFFFFFFF, 32);
  EXPECT_THAT(std::move(out).finish(), ElementsAre(0xFF, 0xFB, 0xFF, 0xFF, 0xFF, 0xFE));
}

TEST(Lowpass, FallsFrom94PercentOfTheCutoffToIt) {
  const auto layout = ScaleFactorBands::for_rate(44100);
  const auto gains = lowpass_curve(layout.long_bands, 64);  // 17000 Hz
  EXPECT_EQ(gains[416], 1.0f);
  EXPECT_GT(gains[417], 0.0f);
  EXPECT_LT(gains[443], 1.0f);
  EXPECT_EQ(gains[444], 0.0f);
  // Above 192 kbit/s per channel the cutoff lies past the top line at 32000 Hz.
  const auto open = lowpass_curve(ScaleFactorBands::for_rate(32000).long_bands, 256);
  EXPECT_TRUE(std::ranges::all_of(open, [](float gain) { return gain == 1.0f; }));
}

// The tag's placeholder goes out with the first frame, which needs a granule of look-ahead besides its own.
TEST(Encoder, WaitsForAGranuleOfLookAhead) {
  for (const auto& [rate, first] : {std::pair{44100u, 1728u}, {22050u, 1152u}}) {
    auto encoder = test::must(Encoder::create({.sample_rate = rate, .bitrate = 64, .channels = 2}));
    Bytes out;
    const std::vector<float> frame(2, 0.1f);
    for (std::size_t sample = 1; sample < first; ++sample) encoder.encode(frame, out);
    EXPECT_TRUE(out.empty()) << rate;
    encoder.encode(frame, out);
    EXPECT_FALSE(out.empty()) << rate;
  }
}

}  // namespace
}  // namespace zov::mp3
