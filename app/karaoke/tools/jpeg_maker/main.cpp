// The build's tool that turns a rendered drawing into the JPEG picture that the player reads.
#include <fmt/core.h>

#include <charconv>

#include "zov_base/file.h"
#include "zov_media/picture.h"

namespace {

using namespace zov;

// ZOV_TRY returns at the first failure, so the output is not touched until the picture has been
// read and encoded.
Result<> make_jpeg(std::string_view picture_path, std::string_view jpeg_path, int quality) {
  const auto picture = ZOV_TRY(media::read_picture(picture_path));
  return replace_file(jpeg_path, ZOV_TRY(media::encode_jpeg(picture, quality)));
}

}  // namespace

int main(int count, char** arguments) {
  int quality = 0;
  // The third argument exists only when count is 4, as the program's name is counted too.
  const std::string_view quality_text = count == 4 ? arguments[3] : "";
  const auto [end, error] = std::from_chars(quality_text.begin(), quality_text.end(), quality);
  // from_chars stops at the first character that is no digit: "85x" gives 85, and only the end
  // check refuses it.
  if (count != 4 || error != std::errc() || end != quality_text.end() || quality < 1 || quality > 100) {
    fmt::print(stderr, "usage: jpeg_maker PICTURE OUTPUT.jpg QUALITY(1-100)\n");
    return 2;
  }
  const auto made = make_jpeg(arguments[1], arguments[2], quality);
  if (!made) fmt::print(stderr, "{}: {}\n", arguments[1], made.error().message);
  return made ? 0 : 1;
}
