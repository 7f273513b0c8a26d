#include <gmock/gmock.h>

#include "picture_files.h"
#include "zov_base/byte_writer.h"
#include "zov_media/picture.h"
#include "zov_test/results.h"

namespace zov::media {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using zov::test::error_of;
using zov::test::must;

TEST(PictureDamage, AGifWhoseCodesOutgrowItsColoursGivesAPictureOrAReason) {
  const auto decoded = decode_picture(test::gif_with_wide_codes());
  if (decoded) {
    EXPECT_EQ(std::pair(decoded->width, decoded->height), std::pair(20, 10));
  } else {
    EXPECT_THAT(decoded.error().message, StartsWith("the GIF cannot be decoded: "));
  }
}

// Cut anywhere after its header, inside the chromaticity chunk or inside the pixels, a PNG gives the
// decoder's reason at once: read through SDL_image, a cut inside a chunk before the pixels was read again for
// ever.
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
}

}  // namespace
}  // namespace zov::media
