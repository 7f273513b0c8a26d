/*
 * Checks the MP3 sink from the choice of rate to the finished file. The first tests look at the
 * encoder's configuration and the ID3 bytes. The last one records a second of sound at three
 * engine rates, reads the info tag from the file and has ffmpeg decode it, and is skipped without
 * ffmpeg.
 */
#include "zov_record/mp3_sink.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstring>
#include <numbers>

#include "zov_base/byte_reader.h"
#include "zov_base/file.h"
#include "zov_platform/folders.h"
#include "zov_platform/process.h"
#include "zov_test/results.h"
#include "zov_test/temp_folder.h"

namespace zov::record {
namespace {

using test::must;
using testing::ElementsAre;

TEST(Mp3Sink, EncodesEveryEngineRateAtAnMpegRate) {
  using enum Mp3Sink::Conversion;
  struct Case {
    std::uint32_t engine;
    std::uint32_t encoded;
    std::uint32_t kbps;
  };
  // 256 kbps is asked for throughout, but 22050 is an MPEG-2 rate and gets 160. 11025 and 64000
  // end at 48000 through interpolation.
  const Case cases[] = {{44100, 44100, 256}, {48000, 48000, 256},  {22050, 22050, 160}, {96000, 48000, 256},
                        {88200, 44100, 256}, {192000, 48000, 256}, {11025, 48000, 256}, {64000, 48000, 256}};
  const test::TempFolder folder;
  for (const auto& [engine, encoded, kbps] : cases) {
    const auto sink = must(Mp3Sink::open(folder / fmt::format("{}.mp3", engine), engine, 256));
    EXPECT_EQ(sink.config().sample_rate, encoded) << engine;
    EXPECT_EQ(sink.config().bitrate, kbps) << engine;
  }
}

TEST(Id3, WritesTextAsUtf16) {
  // The length 5 covers the encoding byte, the byte order mark and the terminator, which remain
  // even for an empty text.
  EXPECT_THAT(id3::text_frame("TIT2", ""),
              ElementsAre('T', 'I', 'T', '2', 0, 0, 0, 5, 0, 0, 1, 0xFF, 0xFE, 0, 0));
  const auto clef = id3::text_frame("TIT2", "\xF0\x9D\x84\x9E");  // U+1D11E
  // The text starts at 13, after 10 bytes of frame header, the encoding byte and the two-byte
  // mark.
  EXPECT_THAT(std::vector(clef.begin() + 13, clef.end()), ElementsAre(0x34, 0xD8, 0x1E, 0xDD, 0, 0));
  const auto tag = id3::recording_tag("/x/เพลง - ZOVELTA KARAOKE 2024.mp3");
  EXPECT_EQ(text_of(std::span(tag).first(3)), "ID3");
  EXPECT_EQ(tag[3], 3);
  // Puts the size together from seven bits per byte. It leaves out the tag's own ten-byte header.
  const std::size_t size = tag[6] << 21 | tag[7] << 14 | tag[8] << 7 | tag[9];
  EXPECT_EQ(size + 10, tag.size());
}

std::vector<float> decoded_by_ffmpeg(const std::string& path) {
  const auto ffmpeg = platform::find_on_path("ffmpeg");
  if (!ffmpeg) return {};
  const auto run = must(platform::run_to_end(
      {*ffmpeg,
       {"-v", "warning", "-err_detect", "crccheck+bitstream+buffer", "-i", path, "-f", "f32le", "-"}}));
  EXPECT_EQ(run.exit_code, 0);
  // Warnings are printed too, so an empty error text means that ffmpeg found nothing to remark on
  // with its strict checks.
  EXPECT_EQ(run.errors, "");
  std::vector<float> samples(run.output.size() / 4);
  std::memcpy(samples.data(), run.output.data(), 4 * samples.size());
  return samples;
}

TEST(Mp3Sink, WritesTheFinalInfoTagOverThePlaceholder) {
  if (!platform::find_on_path("ffmpeg")) GTEST_SKIP() << "no ffmpeg";
  const test::TempFolder folder;
  // One rate for each conversion: kept, averaged by 2 and interpolated.
  for (const std::uint32_t rate : {48000u, 96000u, 64000u}) {
    const auto path = folder / fmt::format("take {}.mp3", rate);
    auto sink = must(Mp3Sink::open(path, rate, 192));
    std::vector<float> samples;
    for (std::uint32_t i = 0; i < rate; ++i) {
      const float tone = float(3 * std::sin(2 * std::numbers::pi * 330 * i / rate));  // overs, clamped
      // The NaN values on the right must not reach the decoded sound.
      samples.insert(samples.end(), {tone, i % 97 == 0 ? NAN : tone / 4});
    }
    must(sink.write(samples));
    must(std::move(sink).finish());

    const auto file = must(read_file(path));
    const auto tag = id3::recording_tag(path);
    ASSERT_GT(file.size(), tag.size() + 200);
    ASSERT_TRUE(std::equal(tag.begin(), tag.end(), file.begin()));
    // Skips the 4-byte frame header and the 32 bytes of side information that an MPEG-1 stereo
    // frame has before the info tag.
    ByteReader info(ByteSpan(file).subspan(tag.size() + 4 + 32));
    EXPECT_EQ(must(info.tag()), "Info");
    // The three lowest flags announce a frame count, a byte count and a seek table, so the next
    // two numbers are the counts.
    EXPECT_EQ(must(info.u32_be()), 7u);
    const auto frames = must(info.u32_be());
    // A second at 48000 is 41.7 frames of 1152 samples.
    EXPECT_GE(frames, 40u);
    EXPECT_EQ(must(info.u32_be()), file.size() - tag.size());

    const auto decoded = decoded_by_ffmpeg(path);
    EXPECT_GE(decoded.size(), 2u * 48000 * 9 / 10) << rate;
    // Lossy coding may overshoot the clamped input a little. A NaN would fail this comparison as
    // well.
    EXPECT_TRUE(std::ranges::all_of(decoded, [](float s) { return std::abs(s) <= 1.2f; })) << rate;
  }
}

}  // namespace
}  // namespace zov::record
