/*
 * Checks the WAV sink through the files it leaves: sizes in the header, sample values, and the
 * errors for a path that is taken or cannot be made.
 */
#include "zov_record/wav_sink.h"

#include <gmock/gmock.h>

#include <cmath>

#include "zov_base/byte_reader.h"
#include "zov_base/file.h"
#include "zov_test/results.h"
#include "zov_test/temp_folder.h"

namespace zov::record {
namespace {

using test::must;

Bytes recorded(const test::TempFolder& folder, std::uint32_t rate, std::span<const float> samples) {
  // The sink refuses a path that exists, so each recording within a test needs a name of its own.
  // The nested folder also shows that missing folders are created.
  static int takes = 0;
  const auto path = folder / fmt::format("deep/down/take {}.wav", ++takes);
  auto sink = must(WavSink::open(path, rate));
  must(sink.write(samples));
  must(std::move(sink).finish());
  return must(read_file(path));
}

std::uint32_t u32_at(ByteSpan bytes, std::size_t at) {
  ByteReader in(bytes.subspan(at));
  return must(in.u32_le());
}

TEST(WavSink, WritesTheSizesWhenItIsFinished) {
  const test::TempFolder folder;
  const auto empty = recorded(folder, 48000, {});
  ASSERT_EQ(empty.size(), WavSink::header_size);
  EXPECT_EQ(text_of(std::span(empty).first(4)), "RIFF");
  // The RIFF size leaves out its first 8 bytes: 44 - 8.
  EXPECT_EQ(u32_at(empty, 4), 36u);
  EXPECT_EQ(u32_at(empty, 24), 48000u);
  EXPECT_EQ(u32_at(empty, 28), 192000u);
  EXPECT_EQ(u32_at(empty, 40), 0u);

  const auto second = recorded(folder, 48000, std::vector<float>(2 * 48000, 0.25f));
  // One second is 48000 frames of 4 bytes, or 192000, and the RIFF size adds 36.
  EXPECT_EQ(u32_at(second, 4), 192036u);
  EXPECT_EQ(u32_at(second, 40), 192000u);
  EXPECT_EQ(second.size(), 44u + 192000);
}

TEST(WavSink, ClampsOversAndSilencesNotANumber) {
  const test::TempFolder folder;
  const float samples[] = {2.0f, -2.0f, NAN, 0.5f, 1.0f, -1.0f};
  const auto file = recorded(folder, 44100, samples);
  ByteReader in(ByteSpan(file).subspan(WavSink::header_size));
  std::vector<int> values;
  for (std::size_t i = 0; i < std::size(samples); ++i)
    values.push_back(static_cast<std::int16_t>(must(in.u16_le())));
  // Full scale is 32767 both ways, so -32768 does not appear. 0.5 gives 16383.5, which is cut to
  // 16383.
  EXPECT_THAT(values, testing::ElementsAre(32767, -32767, 0, 16383, 32767, -32767));
}

TEST(WavSink, NeverReplacesAFile) {
  const test::TempFolder folder;
  const auto path = folder.write("take.wav", "an earlier recording");
  // The error names the path, and the old content must survive the failed attempt.
  EXPECT_THAT(test::error_of(WavSink::open(path, 48000)), testing::StartsWith(path + ": "));
  EXPECT_EQ(folder.read("take.wav"), "an earlier recording");
}

TEST(WavSink, NamesTheFolderThatCannotBeMade) {
  const test::TempFolder folder;
  // A plain file stands where a folder is needed. The error has to start with that file's path,
  // not with the whole path asked for.
  const auto blocker = folder.write("file", "not a folder");
  const auto result = WavSink::open(blocker + "/take.wav", 48000);
  EXPECT_THAT(test::error_of(result), testing::StartsWith(blocker + ": "));
}

}  // namespace
}  // namespace zov::record
