/*
 * Checks the AVI writer byte by byte: the header it starts with, the index it builds while chunks
 * arrive, and the sizes it fills in when finished. The expected numbers are sums of chunk sizes,
 * so a change of the layout moves several of them together.
 */
#include "zov_record/avi_writer.h"

#include <gmock/gmock.h>

#include "zov_base/byte_reader.h"
#include "zov_base/file.h"
#include "zov_test/results.h"
#include "zov_test/temp_folder.h"

namespace zov::record {
namespace {

using test::must;
using testing::ElementsAre;

std::uint32_t u32_at(ByteSpan bytes, std::size_t at) {
  ByteReader in(bytes.subspan(at));
  return must(in.u32_le());
}

TEST(AviWriter, StartsWithAHeaderOfZeroCounts) {
  const auto header = avi_header({.width = 1920, .height = 1080, .frame_rate = 12, .audio_rate = 48000});
  ASSERT_EQ(header.size(), AviWriter::header_length);
  // The RIFF size 0x13E is 318, the 326 header bytes less the first 8.
  EXPECT_THAT(std::vector(header.begin(), header.begin() + 20),
              ElementsAre(0x52, 0x49, 0x46, 0x46, 0x3E, 0x01, 0x00, 0x00, 0x41, 0x56, 0x49, 0x20, 0x4C, 0x49,
                          0x53, 0x54, 0x26, 0x01, 0x00, 0x00));
  // 1000000 / 12 is 83333.3, cut to a whole number.
  EXPECT_EQ(u32_at(header, 32), 83333u);        // microseconds per frame
  EXPECT_EQ(u32_at(header, 36), 192000u);       // bytes per second
  // A tenth of the 192000 bytes per second.
  EXPECT_EQ(u32_at(header, 232 + 36), 19200u);  // audio's suggested buffer
  EXPECT_EQ(text_of(ByteSpan(header).subspan(322, 4)), "movi");
}

TEST(AviWriter, IndexesEveryChunkFromTheMoviList) {
  const test::TempFolder folder;
  const auto path = folder / "clip.avi";
  auto writer = must(AviWriter::start(must(BufferedFile::create(path)), 64, 48, 12, 48000));
  must(writer.write_chunk("00dc", true, Bytes(1000, 1)));
  must(writer.write_chunk("01wb", false, Bytes(3200, 2)));
  must(writer.write_chunk("00dc", true, Bytes(5, 3)));
  // A chunk takes 8 bytes of header and is padded to an even length: 1008 + 3208 = 4216, and the
  // 5-byte chunk takes 8 + 5 + 1 = 14.
  EXPECT_EQ(writer.values.movi_length, 4216u + 14);
  EXPECT_EQ(writer.values.largest_chunk, 3200u);
  const auto& index = writer.index();
  ASSERT_EQ(index.size(), 3u);
  // Offsets count from the word "movi", so the first chunk is at 4, the second at 4 + 1008 = 1012
  // and the third at 1012 + 3208 = 4220.
  EXPECT_EQ(std::tuple(index[1].offset, index[1].size, index[1].key), std::tuple(1012u, 3200u, false));
  EXPECT_EQ(index[2].offset, 4220u);
  // The caller sets the frame counts, and finish() carries them into the header.
  writer.values.video_frames = 2;
  writer.values.audio_frames = 800;
  must(std::move(writer).finish());

  const auto file = must(read_file(path));
  ASSERT_EQ(file.size(), 326u + 4230 + 8 + 3 * 16);
  EXPECT_EQ(u32_at(file, 4), file.size() - 8);
  EXPECT_EQ(u32_at(file, 48), 2u);  // total frames
  const auto idx = ByteSpan(file).subspan(326 + 4230);
  EXPECT_EQ(text_of(idx.first(4)), "idx1");
  EXPECT_EQ(text_of(idx.subspan(8 + 16, 4)), "01wb");
  // One entry holds the chunk's name, 16 as the key frame flag, offset 4 and size 0x3E8, which is
  // 1000 without header or padding.
  EXPECT_THAT(std::vector(idx.begin() + 8, idx.begin() + 24),
              ElementsAre('0', '0', 'd', 'c', 16, 0, 0, 0, 4, 0, 0, 0, 0xE8, 0x03, 0, 0));
}

TEST(AviWriter, FinishesAnEmptyFileWithAnEmptyIndex) {
  const test::TempFolder folder;
  const auto path = folder / "empty.avi";
  must(must(AviWriter::start(must(BufferedFile::create(path)), 2, 2, 12, 48000)).finish());
  const auto file = must(read_file(path));
  // The 326 header bytes and the 8 of an index chunk without entries.
  ASSERT_EQ(file.size(), 334u);
  EXPECT_EQ(u32_at(file, 4), 326u);
}

}  // namespace
}  // namespace zov::record
