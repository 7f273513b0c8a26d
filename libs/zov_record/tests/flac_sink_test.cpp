/*
 * Checks the FLAC sink at three levels: exact bytes of the stream head and of single frames, the
 * choices and residuals of the subframe coder, and a whole recording read back through the flac
 * program. The last test is skipped where that program is not installed. The random generators
 * have fixed seeds, so a run can be repeated with the same samples.
 */
#include "zov_record/flac_sink.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <random>

#include "flac_subframe.h"
#include "zov_base/file.h"
#include "zov_platform/folders.h"
#include "zov_platform/process.h"
#include "zov_test/results.h"
#include "zov_test/temp_folder.h"

namespace zov::record {
namespace {

using test::must;
using testing::ElementsAre;
using testing::ElementsAreArray;
using Ints = std::vector<std::int32_t>;

Bytes head(const Bytes& bytes, std::size_t count) {
  return {bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(std::min(count, bytes.size()))};
}

TEST(FlacSink, StartsWithItsStreamInfo) {
  // 0x80 marks the last metadata block and 0x22 is its length of 34. Both block sizes are 0x1000,
  // or 4096, and the frame sizes are still 0. The rate takes 20 bits, 0x0BB80 for 48000, followed
  // by channels less one and bits less one.
  EXPECT_THAT(head(flac_streaminfo(48000, 0, 0, 0), 18),
              ElementsAre(0x80, 0x00, 0x00, 0x22, 0x10, 0x00, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                          0x0B, 0xB8, 0x02, 0xF0));
  EXPECT_EQ(flac_streaminfo(48000, 0, 0, 0).size(), 38u);
  // The rate field holds at most 655350 Hz.
  EXPECT_EQ(head(flac_streaminfo(700000, 0, 0, 0), 17), head(flac_streaminfo(655350, 0, 0, 0), 17));

  const test::TempFolder folder;
  const auto path = folder / "empty.flac";
  must(must(FlacSink::open(path, 48000)).finish());
  const auto file = must(read_file(path));
  // 4 bytes of marker, 4 of block header and 34 of stream info, with no frame after them.
  ASSERT_EQ(file.size(), 42u);
  EXPECT_EQ(text_of(std::span(file).first(4)), "fLaC");
}

TEST(FlacSink, CodesASilentBlockAsTwoConstants) {
  const Ints silence(4096);
  // The block size is stored less one, as 0x0FFF. After the 8 header bytes each channel takes a
  // zero subframe header and one 16-bit zero, and a 16-bit checksum ends the frame.
  EXPECT_THAT(flac_frame(0, silence, silence), ElementsAre(0xFF, 0xF8, 0x70, 0x18, 0x00, 0x0F, 0xFF, 0x4D,
                                                           0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xD9, 0x38));
}

TEST(FlacSink, ChoosesTheCheapestStereoCoding) {
  std::mt19937 random(3);
  std::uniform_int_distribution<int> noise(-3000, 3000);
  // Noise gives the predictors little to gain, so the cost depends mainly on how many channels
  // must be coded.
  Ints a(4096);
  std::ranges::generate(a, [&] { return noise(random); });
  Ints opposite(a.size());
  std::ranges::transform(a, opposite.begin(), [](int x) { return -x; });
  struct Case {
    Ints left;
    Ints right;
    std::vector<std::uint8_t> head;
  };
  // The upper half of the fourth byte tells the stereo coding: 1 for independent channels, 8 for
  // left and side, A for mid and side. It is chosen here by which pairing leaves one channel
  // silent.
  const Case cases[] = {
      {a, Ints(4096), {0xFF, 0xF8, 0x70, 0x18, 0x00, 0x0F, 0xFF, 0x4D}},  // one side silent: independent
      {a, a, {0xFF, 0xF8, 0x70, 0x88, 0x00, 0x0F, 0xFF, 0x1B}},           // alike: left and side
      {a, opposite, {0xFF, 0xF8, 0x70, 0xA8, 0x00, 0x0F, 0xFF, 0xD5}},    // mid is silent: mid and side
  };
  for (const auto& [left, right, expected] : cases) EXPECT_EQ(head(flac_frame(0, left, right), 8), expected);

  // Alike channels leave a side of 17-bit zeros: a constant.
  const auto alike = flac_frame(0, a, a);
  EXPECT_EQ(flac_estimate_bits(Ints(4096), 17).type, SubframeType::constant);
  // A constant costs one sample, and a side channel has one bit more than the 16 of its inputs.
  EXPECT_EQ(flac_estimate_bits(Ints(4096), 17).bits, 17u);
  EXPECT_GT(alike.size(), 8u);
}

TEST(FlacSink, CountsTheFrameNumberInUtf8Form) {
  const Ints one(16, 5);
  const auto frame = flac_frame(200, one, one);
  // The number follows four header bytes. 200 splits into 3 and 8, which gives 0xC0 + 3 and 0x80 +
  // 8.
  EXPECT_THAT(std::vector(frame.begin() + 4, frame.begin() + 6), ElementsAre(0xC3, 0x88));
  EXPECT_EQ(flac_frame(70000, one, one)[4], 0xF0);  // four bytes from 2^16
}

TEST(FlacSubframe, TriesWhatTheBlockAllows) {
  std::mt19937 random(5);
  std::uniform_int_distribution<int> noise(-100, 100);
  Ints thousand(1000);
  std::ranges::generate(thousand, [&] { return noise(random); });
  // 1000 is a multiple of 8 but not of 16.
  EXPECT_LE(flac_rice_partition(flac_fixed_residual(thousand, 1), 1000, 1).partition_order, 3);

  // A single sample has nothing to differ from, so it counts as constant.
  EXPECT_EQ(flac_estimate_bits(Ints{7}, 16).type, SubframeType::constant);
  const auto pair = flac_estimate_bits(Ints{1, -1}, 16);
  EXPECT_NE(pair.type, SubframeType::constant);
  EXPECT_EQ(pair.order, 0);
  // A block no longer than the predictor's warm-up cannot be coded with it.
  EXPECT_EQ(flac_rice_partition(flac_fixed_residual(Ints{1, 2}, 2), 2, 2).bits, flac_impossible_bits);
}

TEST(FlacSubframe, PredictsWithTheFixedPolynomials) {
  // The cubes have second differences 6, 12, 18, 24, third differences of 6 throughout and fourth
  // differences of 0. Each order also shortens the result by one value at the front.
  const Ints cubic = {0, 1, 8, 27, 64, 125};
  EXPECT_THAT(flac_fixed_residual(cubic, 1), ElementsAre(1, 7, 19, 37, 61));
  EXPECT_THAT(flac_fixed_residual(cubic, 3), ElementsAre(6, 6, 6));
  EXPECT_THAT(flac_fixed_residual(cubic, 4), ElementsAre(0, 0));
}

// What the reference decoder makes of our file, as 16-bit samples.
std::vector<std::int16_t> decoded(const std::string& path) {
  const auto flac = platform::find_on_path("flac");
  if (!flac) return {};
  // A test run comes first, so that a damaged stream fails with the decoder's own message before
  // its samples are compared.
  const auto test = must(platform::run_to_end({*flac, {"-t", "-s", path}}));
  EXPECT_EQ(test.exit_code, 0) << test.errors;
  const auto run = must(platform::run_to_end(
      {*flac, {"-d", "-s", "-c", "--force-raw-format", "--endian=little", "--sign=signed", path}}));
  std::vector<std::int16_t> samples(run.output.size() / 2);
  // The copy takes the bytes as they are, which fits the little-endian output asked for above on a
  // little-endian machine.
  std::memcpy(samples.data(), run.output.data(), 2 * samples.size());
  return samples;
}

TEST(FlacSink, TheReferenceDecoderGetsBackEverySample) {
  if (!platform::find_on_path("flac")) GTEST_SKIP() << "no flac decoder";
  std::mt19937 random(11);
  std::uniform_real_distribution<float> noise(-1, 1);
  std::vector<float> samples;
  // Three full blocks and a short one of 1000 frames, which finish() has to write.
  for (int i = 0; i < 3 * 4096 + 1000; ++i) {
    const double t = i / 44100.0;
    const float tone = float(0.6 * std::sin(2 * std::numbers::pi * 440 * t));
    const float click = i % 5000 == 0 ? 1.5f : 0.0f;
    samples.push_back(tone + click);                                    // left: a tone with overs
    // In the first block the right channel equals the left but for the click at frame 0. Later it
    // is unrelated noise, so the blocks differ in how alike their channels are.
    samples.push_back(i < 4096 ? tone : 0.3f * noise(random) + click);  // right: the same, then noise
  }
  const test::TempFolder folder;
  const auto path = folder / "take.flac";
  auto sink = must(FlacSink::open(path, 44100));
  // In pieces of every size, as the recorder hands them over, with one unpaired value at the end.
  for (std::size_t at = 0; at < samples.size(); at += 1234) {
    // 1234 values are 617 frames, which does not divide 4096, so pieces cross the block borders.
    must(sink.write(std::span(samples).subspan(at, std::min<std::size_t>(1234, samples.size() - at))));
  }
  // Half a frame cannot be coded. The size check below shows that it leaves no sample behind.
  must(sink.write(std::vector<float>{0.5f}));
  must(std::move(sink).finish());

  const auto back = decoded(path);
  ASSERT_EQ(back.size(), samples.size());
  for (std::size_t i = 0; i < back.size(); ++i) {
    // The conversion cuts toward zero and does not round: 0.5 becomes 16383.
    ASSERT_EQ(back[i], static_cast<std::int16_t>(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f)) << i;
  }
}

}  // namespace
}  // namespace zov::record
