/*
 * Tests the encoder from outside, mostly by what other programs make of its output. The listening
 * tests build samples, encode them to a temporary file, have ffmpeg and mpg123 decode it, and
 * compare the result with the input after removing the codec delay. The others check refused
 * configurations, exact stream sizes and tag fields, and the block types chosen around a click.
 * Samples are interleaved by channel throughout, and the random generators have fixed seeds.
 */
#include "craft_mp3/encoder.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <random>

#include "analysis/block_switching.h"
#include "zov_base/byte_reader.h"
#include "zov_platform/folders.h"
#include "zov_platform/process.h"
#include "zov_test/results.h"
#include "zov_test/temp_folder.h"

namespace zov::mp3 {
namespace {

using test::error_of;
using test::must;
using testing::ElementsAre;
using Samples = std::vector<float>;

constexpr std::size_t codec_delay = 1057;  // samples, of encoder and decoder together

Bytes encoded(const EncoderConfig& config, std::span<const float> samples) {
  auto encoder = must(Encoder::create(config));
  Bytes stream;
  // Splits the input at an odd sample, so that with two channels the first call ends between left
  // and right and the encoder has to carry the half over. 2304 samples split into 1153 and 1151;
  // an empty input stays 0 and 0.
  const auto odd_half = samples.size() / 2 | !samples.empty();
  encoder.encode(samples.first(odd_half), stream);
  encoder.encode(samples.subspan(odd_half), stream);
  // The tag is complete only after the last frame. It has the length of the placeholder at the
  // start of the stream, so it is copied over that without moving anything.
  if (const auto tag = std::move(encoder).finish(stream)) std::ranges::copy(*tag, stream.begin());
  return stream;
}

// The float samples that another program decodes, which must have no complaint.
Samples decoded_by(std::string_view program, const std::string& file) {
  const std::vector<std::string> ffmpeg{
      "-v", "warning", "-err_detect", "crccheck+bitstream+buffer+explode", "-i", file, "-f", "f32le", "-"};
  // Gapless playback would trim the delay that expect_heard_as removes itself.
  const std::vector<std::string> mpg123{"--no-gapless", "-e", "f32", "-s", file};
  const auto run = must(
      platform::run_to_end({platform::find_on_path(program).value(), program == "ffmpeg" ? ffmpeg : mpg123}));
  EXPECT_EQ(run.exit_code, 0);
  // The words lack their first letters so that they match with or without a capital.
  EXPECT_THAT(run.errors,
              testing::Not(testing::ContainsRegex("rror|arning|resync|skipp|nvalid|mismatch|overread")));
  Samples samples(run.output.size() / sizeof(float));
  // An empty vector may have a null data pointer, which memcpy must not be given even for zero
  // bytes.
  if (!samples.empty()) std::memcpy(samples.data(), run.output.data(), samples.size() * sizeof(float));
  return samples;
}

// The ratio of summed squares, in decibels: 20 dB means that the error has a hundredth of the
// signal's power. The decoded span must be at least as long as the original; anything after that
// is ignored.
double signal_to_noise_db(std::span<const float> original, std::span<const float> decoded) {
  double signal = 0;
  double noise = 0;
  for (std::size_t i = 0; i < original.size(); ++i) {
    signal += original[i] * original[i];
    noise += std::pow(original[i] - decoded[i], 2);
  }
  return 10 * std::log10(signal / noise);
}

// Tones that are first alike in both channels and then not, with plucks, over soft noise.
Samples music(const EncoderConfig& config) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> noise(-1, 1);
  Samples samples;
  for (std::uint32_t frame = 0; frame < config.sample_rate; ++frame) {
    const double t = static_cast<double>(frame) / config.sample_rate;
    const auto tone = [t](double hz) { return std::sin(2 * std::numbers::pi * hz * t); };
    // The pluck restarts at full strength every 0.23 s, first at t = 0.13, and then dies away
    // quickly, which gives the encoder sharp attacks in between steady tones.
    const double pluck = 0.5 * tone(3100) * std::exp(-90 * std::fmod(t + 0.1, 0.23));
    for (int channel = 0; channel < config.channels; ++channel) {
      // Noise is drawn anew for each channel, so the two differ slightly even while their tones
      // agree. The amplitudes add up to 0.722 at most, which stays below full scale.
      samples.push_back(float(0.2 * tone(t < 0.5 ? 220 : 220 + 110 * channel) + 0.02 * tone(1250) + pluck +
                              0.002 * noise(random)));
    }
  }
  return samples;
}

void expect_heard_as(const EncoderConfig& config, const Samples& samples, double least_db) {
  const test::TempFolder folder;
  const auto file = folder.write("a.mp3", encoded(config, samples));
  for (const auto* program : {"ffmpeg", "mpg123"}) {
    if (!platform::find_on_path(program)) GTEST_SKIP() << "no " << program << " to decode with";
    SCOPED_TRACE(fmt::format("{}: {} Hz, {} channels, {} kbit/s, VBR {}", program, config.sample_rate,
                             config.channels, config.bitrate, config.vbr));
    const auto decoded = decoded_by(program, file);
    // The delay is counted per channel, but the decoded samples are interleaved.
    const auto delay = codec_delay * config.channels;
    // Must come before the comparison, which cuts off the delay and then reads as many decoded
    // samples as there are original ones.
    ASSERT_GE(decoded.size(), delay + samples.size());
    EXPECT_GT(signal_to_noise_db(samples, std::span(decoded).subspan(delay)), least_db);
  }
}

class EveryRate : public testing::TestWithParam<std::uint32_t> {};
INSTANTIATE_TEST_SUITE_P(Mp3, EveryRate, testing::Values(16000, 22050, 24000, 32000, 44100, 48000));

TEST_P(EveryRate, OtherDecodersHearTheMusic) {
  // The highest entry of the bitrate table for the rate: MPEG-2 below 32000 Hz, MPEG-1 from there
  // on. The fixed 128 and 64 are in both tables.
  const std::uint32_t top = GetParam() < 32000 ? 160 : 320;
  const EncoderConfig configs[] = {
      {.sample_rate = GetParam(), .bitrate = 128, .channels = 2, .crc = true},
      {.sample_rate = GetParam(), .bitrate = 64, .channels = 1},
      {.sample_rate = GetParam(), .bitrate = top, .channels = 2, .vbr = true, .vbr_quality = 2},
      {.sample_rate = GetParam(), .bitrate = top, .channels = 1, .vbr = true, .vbr_quality = 0, .crc = true},
  };
  for (const auto& config : configs) expect_heard_as(config, music(config), 20);
}

// Noise leaves little to predict or mask, so the bits per sample decide the result: 160 kbit/s
// gives 10 at 16000 Hz but only 3.3 at 48000 Hz, hence the two limits.
TEST_P(EveryRate, OtherDecodersHearLoudNoise) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> noise(-0.4f, 0.4f);
  Samples samples(2 * GetParam());
  std::ranges::generate(samples, [&] { return noise(random); });
  // Of white noise at 48000 Hz the lowpass alone takes a sixth.
  expect_heard_as({.sample_rate = GetParam(), .bitrate = 160, .channels = 1}, samples,
                  GetParam() < 32000 ? 25 : 6);
}

TEST(Encoder, SurvivesAnyInputAtTheLowestRate) {
  if (!platform::find_on_path("ffmpeg")) GTEST_SKIP() << "no ffmpeg to decode with";
  Samples samples(20000, 5000.0f);
  // Index 0 becomes NaN, 7 minus infinity, 14 a tiny value, 21 NaN again; the samples between stay
  // at 5000, far beyond full scale.
  for (std::size_t i = 0; i < samples.size(); i += 7)
    samples[i] = i % 3 == 0 ? NAN : i % 3 == 1 ? -HUGE_VALF : 1e-30f;
  const test::TempFolder folder;
  // At 8 kbit/s and 24000 Hz a frame has 24 bytes, of which header, CRC and stereo side
  // information leave one for main data.
  for (const auto& config :
       {EncoderConfig{.sample_rate = 24000, .bitrate = 8, .crc = true}, EncoderConfig{.bitrate = 320}}) {
    const auto decoded = decoded_by("ffmpeg", folder.write("a.mp3", encoded(config, samples)));
    EXPECT_GT(decoded.size(), samples.size());
    EXPECT_TRUE(std::ranges::all_of(decoded, [](float sample) { return std::isfinite(sample); }));
  }
}

TEST(Encoder, RefusesWhatTheFormatLacks) {
  // Where two values are wrong, the case also fixes which is reported: the sample rate before the
  // channel count, and that before the VBR quality.
  const std::pair<EncoderConfig, const char*> cases[] = {
      {{.sample_rate = 8000, .channels = 3},
       "unsupported sample rate 8000 Hz (expected 16000, 22050, 24000, 32000, 44100 or 48000)"},
      {{.sample_rate = 16000, .bitrate = 320}, "unsupported bitrate 320 kbit/s"},
      {{.vbr = true, .vbr_quality = 12}, "unsupported VBR quality 12 (expected 0 to 9)"},
      {{.channels = 3, .vbr_quality = 12}, "unsupported channel count 3 (expected 1 or 2)"},
  };
  for (const auto& [config, message] : cases) EXPECT_EQ(error_of(Encoder::create(config)), message);
}

TEST(Encoder, PadsFramesAndCountsThemInTheTag) {
  const auto stream = encoded({.sample_rate = 44100, .bitrate = 128}, Samples(2 * 1152));
  // A frame is 144 * 128000 / 44100 = 417.96 bytes long. The tag and the first audio frame take
  // 417, and the fraction carried over makes the second one 418, with the padding bit that turns
  // 0x90 into 0x92.
  ASSERT_EQ(stream.size(), 417u + 417 + 418);
  EXPECT_THAT(std::span(stream).subspan(417, 4), ElementsAre(0xFF, 0xFB, 0x90, 0x40));
  EXPECT_THAT(std::span(stream).subspan(834, 4), ElementsAre(0xFF, 0xFB, 0x92, 0x40));

  ByteReader tag(stream);
  // Four header bytes and 32 of side information come before the tag's text.
  must(tag.skip(36));
  EXPECT_EQ(must(tag.tag()), "Info");
  for (const std::size_t field : {std::size_t{7}, std::size_t{2}, stream.size()})
    EXPECT_EQ(must(tag.u32_be()), field);
  const auto seek_table = must(tag.bytes(100));
  // Point 49 still falls on the first audio frame, at 417 * 256 / 1252 = 85; point 50 falls on the
  // second, at 834 * 256 / 1252 = 170.
  EXPECT_EQ(std::pair(int{seek_table[49]}, int{seek_table[50]}), std::pair(85, 170));
}

TEST(Encoder, GivesTheTagAFrameWithRoomForIt) {
  // The tag needs 116 bytes of main data. At 32 kbit/s a frame has 96 bytes and leaves 60; 56
  // kbit/s is the first rate with enough, 168 - 36 = 132.
  EXPECT_EQ(encoded({.sample_rate = 48000, .bitrate = 32}, {}).size(), 168u + 96);
  EXPECT_EQ(encoded({.sample_rate = 48000, .bitrate = 32, .write_info_tag = false}, {}).size(), 96u);
}

TEST(BlockSwitching, AClickGetsShortBlocksBetweenAStartAndAStop) {
  AttackDetector detector;
  // The click lies in granule 2. Six granules are pushed for five decisions because each also
  // looks at the flag of the next one, so the start block comes a granule ahead of the click.
  for (int i = 0; i < 6 * granule_size; ++i) detector.push_sample(i == 2 * granule_size + 100 ? 0.5f : 0);
  std::vector<BlockType> types;
  auto type = BlockType::normal;
  for (int granule = 0; granule < 5; ++granule) {
    types.push_back(type = next_block_type(type, detector.flags[granule], detector.flags[granule + 1]));
  }
  using enum BlockType;
  EXPECT_THAT(types, ElementsAre(normal, start, short_blocks, stop, normal));
}

}  // namespace
}  // namespace zov::mp3
