// The memory a picture costs, as the system counts the pages that the process touched at its peak.
#include <gmock/gmock.h>

#include <fstream>
#include <string>

#include "picture_files.h"
#include "zov_media/picture.h"
#include "zov_platform/memory.h"
#include "zov_test/results.h"

namespace zov::media {
namespace {

constexpr std::uint64_t megabyte = 1 << 20;

// Sets the peak back to what the process holds now; false where the system keeps no peak to set.
bool restart_peak() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
  clear.flush();
  return bool(clear);
}

std::uint64_t status_bytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return std::stoull(line.substr(field.size() + 1)) * 1024;
  }
  return 0;
}

// A picture of 4,000 x 4,000 from a few dozen bytes (a PNG's, 60 kB): its full copy is 64 MB. Decoded
// whole, it costs that copy; shown at 1,000 pixels, that copy and the shrunk one, and a baseline JPEG not
// even the full one (a progressive one keeps two bytes a sample, within the largest picture's pixels). A
// lossless WebP's decoder keeps every pixel of its own besides the copy it writes. A decoder's own picture,
// a converted copy and ours, held at once, would be three.
TEST(PictureMemory, AHugePictureCostsOneFullCopyAndTheShrunkOneAtMost) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "a sanitizer's allocator holds on to what is freed and keeps a shadow of the rest";
#endif
  if (!restart_peak()) GTEST_SKIP() << "the system keeps no peak of the memory to count";
  platform::return_large_blocks();
  constexpr std::uint64_t full = 4000ull * 4000 * 4;
  constexpr std::uint64_t shrunk = 1000ull * 1000 * 4;
  constexpr std::uint64_t working = 8 * megabyte;  // the decoders' rows and tables, the tests' own
  const struct {
    const char* name;
    Bytes bytes;
    int full_copies_whole;
    int full_copies_shown;
  } files[] = {{"PNG", test::tiny_png(4000, 4000), 1, 1},
               {"GIF", test::tiny_gif(4000, 4000), 1, 1},
               {"JPEG", test::tiny_jpeg(4000, 4000), 1, 0},
               {"BMP", test::tiny_bmp(4000, 4000), 1, 1},
               {"WebP", test::tiny_webp(4000, 4000), 2, 1}};
  for (const auto& [name, bytes, full_copies_whole, full_copies_shown] : files) {
    for (const int longest_side : {0, 1000}) {
      ASSERT_TRUE(restart_peak());
      const std::uint64_t before = status_bytes("VmRSS:");
      const auto picture = zov::test::must(decode_picture(bytes, longest_side));
      const std::uint64_t peak = status_bytes("VmHWM:") - before;
      const std::uint64_t bound =
          longest_side == 0 ? full_copies_whole * full : full_copies_shown * full + shrunk;
      EXPECT_LE(peak, bound + working) << name << " at " << longest_side << ": " << peak / megabyte << " MB";
    }
  }
}

}  // namespace
}  // namespace zov::media
