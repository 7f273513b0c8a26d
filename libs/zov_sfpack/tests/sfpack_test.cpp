/*
 * Checks the writer and the reader against one bank spelled out byte by byte, then feeds the
 * reader shortened, lengthened and altered copies of it. The offsets in the tests all follow from
 * that bank, so a change to its texts moves them too.
 */
#include "zov_sfpack/sfpack.h"

#include <gmock/gmock.h>

#include "zov_base/byte_writer.h"
#include "zov_test/results.h"
#include "zov_test/temp_folder.h"

namespace zov::sfpack {
namespace {

using namespace std::string_view_literals;
using test::error_of;
using test::must;

// The `sv` suffix keeps the zero bytes, at which a plain C string would end. The info size 0x1A is
// 26: texts of 5, 3, 3, 3 and 2 bytes, each behind a two-byte length.
constexpr auto stored_bank =
    "ZOVSF\1\0\0"
    "\0\0\0\0\0\0\0\0\0\0\0\0"
    "\x1A\0\0\0"
    "\5\0Piano"
    "\3\0Noi"
    "\3\0(c)"
    "\3\0v1."
    "\2\0hi"
    "\4\0\0\0\0\0\0\0"
    "RIFF"
    "\0\0\0\0\0\0\0\0"sv;

const SoundBankInfo stored_info{
    .name = "Piano", .author = "Noi", .copyright = "(c)", .version = "v1.", .note = "hi"};

Bytes file_of(std::string_view text) {
  return to_bytes(bytes_of(text));
}

// Zeros serve as the info block, then as 8 bytes of payload size and 8 of tail.
Bytes bank_with_empty_texts(std::uint32_t info_size) {
  return ByteWriter().text(stored_bank.substr(0, 20)).u32_le(info_size).zeros(info_size + 16).take();
}

// A round trip could not see two texts swapped on both sides.
TEST(SoundBank, IsWrittenAndReadAsTheseBytes) {
  EXPECT_EQ(text_of(write(bytes_of("RIFF"), stored_info)), stored_bank);
  const auto bank = must(open(file_of(stored_bank)));
  EXPECT_EQ(bank.info, stored_info);
  EXPECT_EQ(text_of(bank.payload), "RIFF");
}

TEST(SoundBank, RefusesEveryOtherLength) {
  for (std::size_t length = 0; length < stored_bank.size(); ++length) {
    EXPECT_EQ(error_of(open(file_of(stored_bank.substr(0, length)))),
              length < 8 ? "not a ZOVSF sound bank" : "the file is cut short")
        << length;
  }
  EXPECT_EQ(error_of(open(file_of(std::string(stored_bank) + "!"))), "the file is cut short");

  auto endless = file_of(stored_bank);
  // The payload size stands at byte 50, after 24 bytes of head and 26 of info. Eight 0xFF bytes
  // make it the largest 64-bit number, which would wrap round if an offset were added to it.
  std::fill_n(endless.begin() + 24 + 0x1A, 8, 0xFF);
  EXPECT_EQ(error_of(open(endless)), "the file is cut short");
}

TEST(SoundBank, ChecksTheSizeOfItsInfoBlock) {
  EXPECT_EQ(error_of(open(bank_with_empty_texts(9))), "header is cut short");
  // Ten bytes are just the five lengths, all 0; with nine the last length is incomplete.
  EXPECT_EQ(must(open(bank_with_empty_texts(10))).info, SoundBankInfo{});
  EXPECT_TRUE(open(bank_with_empty_texts(65536)));
  EXPECT_EQ(error_of(open(bank_with_empty_texts(65537))), "the header is too big");
}

TEST(SoundBank, KeepsItsTextsWholeAndValid) {
  std::string thai;
  // 1334 letters of three bytes are 4002 bytes, so the limit of 4000 falls inside the last one.
  for (int i = 0; i < 1334; ++i) thai += "ก";
  const auto info =
      must(parse_info(encode_info({.name = std::string(4001, 'a'), .author = thai, .note = "a\xFF"})));
  EXPECT_EQ(info.name, std::string(4000, 'a'));
  EXPECT_EQ(info.author, thai.substr(0, 3999));
  EXPECT_EQ(info.note, "a\uFFFD");
}

TEST(SoundBank, TellsItsInfoWithoutItsPayload) {
  const test::TempFolder folder;
  const auto info_of_first = [&](std::size_t bytes) {
    return read_info(folder.write("bank.zovsf", stored_bank.substr(0, bytes)));
  };
  // The first 50 bytes end right behind the info block, before the payload size.
  EXPECT_EQ(must(info_of_first(50)), stored_info);
  EXPECT_EQ(error_of(info_of_first(49)), "the file is cut short");
  EXPECT_EQ(error_of(info_of_first(20)), "not a ZOVSF sound bank");
  EXPECT_TRUE(read_info(folder / "none").error().code);
}

}  // namespace
}  // namespace zov::sfpack
