#include <gmock/gmock.h>

#include <array>
#include <cstring>

#include "picture_files.h"
#include "zov_base/byte_writer.h"
#include "zov_base/file.h"
#include "zov_media/picture.h"
#include "zov_platform/folders.h"
#include "zov_platform/process.h"
#include "zov_test/results.h"
#include "zov_test/temp_folder.h"

namespace zov::media {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using zov::test::error_of;
using zov::test::must;

// The BMP reader is ours: each layout that the ffmpeg program writes is read as that program reads it.
TEST(PictureBmp, ReadsEveryLayoutAsAnotherDecoderDoes) {
  const auto ffmpeg = platform::find_on_path("ffmpeg");
  if (!ffmpeg) GTEST_SKIP() << "no ffmpeg program to make the files";
  const zov::test::TempFolder folder;
  const std::vector<std::string> layouts{"bgra", "bgr24",     "rgb565le",  "rgb555le", "rgb444le", "rgb8",
                                         "bgr8", "rgb4_byte", "bgr4_byte", "gray",     "pal8",     "monob"};
  // One run writes every file, and one more reads each back; an odd width pads every row.
  std::vector<std::string> write{"-loglevel", "error", "-y", "-f", "lavfi", "-i", "testsrc=s=31x17"};
  std::vector<std::string> read{"-loglevel", "error", "-y"};
  for (const std::string& layout : layouts) {
    write.insert(write.end(), {"-frames:v", "1", "-pix_fmt", layout, folder / (layout + ".bmp")});
    read.insert(read.end(), {"-i", folder / (layout + ".bmp")});
  }
  for (std::size_t i = 0; i < layouts.size(); ++i) {
    read.insert(read.end(), {"-map", std::to_string(i), "-f", "rawvideo", "-pix_fmt", "rgba",
                             folder / (layouts[i] + ".rgba")});
  }
  for (const auto& options : {write, read}) {
    const auto finished = must(platform::run_to_end({*ffmpeg, options}));
    ASSERT_EQ(finished.exit_code, 0) << finished.errors;
  }
  for (const std::string& layout : layouts) {
    const Picture picture = must(decode_picture(must(read_file(folder / (layout + ".bmp")))));
    const Bytes expected = must(read_file(folder / (layout + ".rgba")));
    ASSERT_EQ(std::pair(picture.width, picture.height), std::pair(31, 17)) << layout;
    ASSERT_EQ(picture.rgba.size(), expected.size()) << layout;
    int worst = 0;
    for (std::size_t i = 0; i < expected.size(); ++i)
      worst = std::max(worst, std::abs(picture.rgba[i] - expected[i]));
    EXPECT_LE(worst, 16) << layout;  // 4 bits are widened to 8 by a shift there, in full here
  }
}

// Runs, a run of pixels as they are, a jump, the end of a row and of the picture, in 8 and in 4 bits. Rows
// come from the bottom; what the runs leave out stays clear.
TEST(PictureBmp, ReadsRunLengthCoding) {
  using namespace std::literals;
  const auto bmp = [](int bits, std::string_view runs) {
    constexpr std::uint32_t pixels_at = 14 + 40 + 3 * 4;
    return ByteWriter()
        .text("BM")
        .u32_le(pixels_at + std::uint32_t(runs.size()))
        .u32_le(0)
        .u32_le(pixels_at)
        .u32_le(40)
        .i32_le(4)
        .i32_le(3)
        .u16_le(1)
        .u16_le(bits)
        .u32_le(bits == 8 ? 1 : 2)
        .zeros(12)
        .u32_le(3)
        .u32_le(0)
        .text("\x00\x00\x00\x00\x00\x00\xFF\x00\xFF\x00\x00\x00"sv)  // black, red, blue
        .text(runs)
        .take();
  };
  // The bottom row: a red, then red, blue and red as they are; the row's end; a jump of one right; a blue;
  // the end.
  const Bytes eight = bmp(8, "\x01\x01\x00\x03\x01\x02\x01\x00\x00\x00\x00\x02\x01\x00\x01\x02\x00\x01"sv);
  const Bytes four = bmp(4, "\x01\x11\x00\x03\x12\x10\x00\x00\x00\x02\x01\x00\x01\x22\x00\x01"sv);
  using Pixel = std::array<std::uint8_t, 4>;
  constexpr Pixel clear{}, red{255, 0, 0, 255}, blue{0, 0, 255, 255};
  const std::vector<Pixel> expected{clear, clear, clear, clear,  // the top row, never reached
                                    clear, blue,  clear, clear,  //
                                    red,   red,   blue,  red};
  for (const Bytes& file : {eight, four}) {
    const Picture picture = must(decode_picture(file));
    ASSERT_EQ(std::pair(picture.width, picture.height), std::pair(4, 3));
    std::vector<Pixel> pixels(12);
    std::memcpy(pixels.data(), picture.rgba.data(), picture.rgba.size());
    EXPECT_EQ(pixels, expected) << (&file == &eight ? "8 bits" : "4 bits");
  }
}

TEST(PictureDamage, AGifWhoseCodesOutgrowItsColoursGivesAPictureOrAReason) {
  const auto decoded = decode_picture(test::gif_with_wide_codes());
  if (decoded) {
    EXPECT_EQ(std::pair(decoded->width, decoded->height), std::pair(20, 10));
  } else {
    EXPECT_THAT(decoded.error().message, StartsWith("the GIF cannot be decoded: "));
  }
}

// Cut anywhere after its header, inside the chromaticity chunk or inside the pixels, a PNG gives the
// decoder's reason at once, and is never read again and again as though more were to come.
TEST(PictureDamage, APngCutShortAnywhereGivesTheDecodersReason) {
  const Bytes png = test::png_with_chromaticity();
  EXPECT_EQ(must(decode_picture(png)).rgba, Bytes(4 * 4 * 4, 200));
  // The end chunk and the last check of the pixels' chunk, once every pixel is in, are not waited for.
  constexpr std::size_t checked_end = 12 + 4;
  for (std::size_t length = 33; length < png.size() - checked_end; ++length) {
    EXPECT_THAT(error_of(decode_picture(std::span(png).first(length))),
                StartsWith("the PNG cannot be decoded: "))
        << length;
  }
}

TEST(PictureDamage, EveryFormatCutShortGivesAnErrorOrAPictureOfItsSize) {
  const struct {
    const char* name;
    Bytes bytes;
  } files[] = {{"GIF", test::tiny_gif(64, 48)},
               {"JPEG", test::tiny_jpeg(64, 48)},
               {"BMP", test::tiny_bmp(64, 48)},
               {"WebP", test::tiny_webp(64, 48)},
               {"PNG", test::png_with_chromaticity()}};
  for (const auto& [name, bytes] : files) {
    for (std::size_t length = 1; length <= bytes.size(); ++length) {
      if (const auto decoded = decode_picture(std::span(bytes).first(length))) {
        EXPECT_EQ(decoded->rgba.size(), std::size_t(4) * decoded->width * decoded->height) << name << length;
      }
    }
  }
}

// Each small file of a large picture decodes to the size of its header, and at the size it is shown at.
TEST(PictureDamage, ATinyFileOfAHugePictureDecodesToItsSizeOrTheSizeShown) {
  const struct {
    const char* name;
    Bytes bytes;
    std::array<std::uint8_t, 4> pixel;
  } files[] = {{"GIF", test::tiny_gif(3000, 2000), {0, 0, 0, 0}},
               {"JPEG", test::tiny_jpeg(3000, 2000), {128, 128, 128, 255}},
               {"BMP", test::tiny_bmp(3000, 2000), {0, 0, 0, 0}},
               {"WebP", test::tiny_webp(3000, 2000), {0, 0, 0, 255}}};
  for (const auto& [name, bytes, pixel] : files) {
    EXPECT_LT(bytes.size(), 1000u) << name;
    const Picture full = must(decode_picture(bytes));
    EXPECT_EQ(std::pair(full.width, full.height), std::pair(3000, 2000)) << name;
    EXPECT_THAT(std::span(full.rgba).last(4), testing::ElementsAreArray(pixel)) << name;
    const Picture shown = must(decode_picture(bytes, 900));
    EXPECT_EQ(std::pair(shown.width, shown.height), std::pair(900, 600)) << name;
  }
}

TEST(PictureDamage, RefusesAPictureTooBigForTheBoundBeforeDecodingIt) {
  // 11,586 x 11,586 is just over the bound; 11,585 x 11,585 is just under it.
  for (const Bytes& bytes : {test::tiny_gif(11586, 11586), test::tiny_jpeg(11586, 11586),
                             test::tiny_bmp(11586, 11586), test::tiny_webp(11586, 11586)}) {
    EXPECT_EQ(error_of(decode_picture(bytes)), "the picture is too big (11586 x 11586)");
  }
  // Within the bound, but its rows would take gigabytes of the decoder's own.
  EXPECT_EQ(error_of(decode_picture(test::png_header(100'000'000, 1))),
            "the PNG cannot be decoded: image width exceeds user limit");
  // Within the bound too, but its coefficients, made before any scan is read, would take 600 MB.
  EXPECT_EQ(error_of(decode_picture(test::tiny_progressive_jpeg(10'000, 10'000), 900)),
            "the JPEG cannot be decoded: it would take more memory than a picture may");
}

}  // namespace
}  // namespace zov::media
