/*
 * Checks the SHA-256 code against published digests, against itself with the input cut in
 * different ways and with both block functions, and against the sha256sum tool on a large file.
 */
#include "update/sha256.h"

#include <gmock/gmock.h>

#include "zov_base/file.h"
#include "zov_platform/folders.h"
#include "zov_platform/process.h"
#include "zov_test/results.h"
#include "zov_test/temp_folder.h"

namespace zov::update {
namespace {

// The 56-byte text leaves no room in its 64-byte block for the padding and the 8-byte length, so
// it needs a second block.
TEST(Sha256, GivesTheStandardDigests) {
  const std::pair<std::string, std::string_view> cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(1'000'000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const auto& [text, digest] : cases) EXPECT_EQ(sha256_of(bytes_of(text)), digest) << text.size();
}

TEST(Sha256, GivesOneDigestHoweverTheBytesArrive) {
  std::string text;
  for (int i = 0; i < 1000; ++i) text += static_cast<char>(i * 7);
  const auto whole = sha256_of(bytes_of(text));
  // 63, 64 and 65 fall just short of, on and just past the 64-byte block, and 200 spans several
  // blocks in one call.
  for (const std::size_t piece : {1, 55, 56, 63, 64, 65, 200}) {
    Sha256 digest;
    for (std::size_t at = 0; at < text.size(); at += piece) digest.update(bytes_of(text.substr(at, piece)));
    EXPECT_EQ(digest.finish(), whole) << piece;
  }
}

// Each round goes on from the state of the one before, so a difference in any round carries
// through to the single comparison at the end.
TEST(Sha256, GivesTheSameWordsThroughEitherBlockFunction) {
  std::array<std::uint32_t, 8> fast = {1, 2, 3, 4, 5, 6, 7, 0xffffffff};
  auto plain = fast;
  std::uint8_t block[64];
  for (int round = 0; round < 100; ++round) {
    for (int i = 0; i < 64; ++i) block[i] = static_cast<std::uint8_t>(round * 131 + i * 17);
    Sha256::compress(fast, block);
    Sha256::compress_portably(plain, block);
  }
  EXPECT_EQ(fast, plain);
}

TEST(Sha256, ReadsAFileAsTheSystemToolDoes) {
  const test::TempFolder folder;
  // The extra 17 bytes keep the length from being a multiple of the block size.
  std::string text(3 * 1024 * 1024 + 17, '\0');
  for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>(i * 2654435761u >> 13);
  const auto file = folder.write("big.bin", text);
  const auto tool = platform::find_on_path("sha256sum");
  ASSERT_TRUE(tool);
  const auto theirs = test::must(platform::run_to_end({*tool, {file}}));
  // The tool prints the digest as 64 hex digits and then the file name, which is cut off here.
  EXPECT_EQ(test::must(file_sha256(file)), theirs.output.substr(0, 64));
  EXPECT_FALSE(file_sha256(folder / "missing"));
}

}  // namespace
}  // namespace zov::update
