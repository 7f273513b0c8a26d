/*
 * Checks the sealed envelope around a song: opening it whole, reading its header alone, writing
 * it, and asking for a newer program, along with the version numbers this needs. Files are spelt
 * out byte by byte or built by the fixtures, then cut or altered. Outcomes are compared as error
 * texts, in which success reads "(no error)".
 */
#include <gmock/gmock.h>

#include "zov_fixtures/songs.h"
#include "zov_song/seal.h"
#include "zov_test/results.h"
#include "zov_test/temp_folder.h"

namespace zov::song {
namespace {

using namespace std::string_literals;
using fixtures::envelope;
using test::error_of;
using test::must;

const Bytes payload = {1, 2, 3};

TEST(Envelope, EveryLayoutOpensWhateverItsReservedBytesHold) {
  // The header's size takes four bytes, lowest first, and is followed by the header "{}". The
  // payload's size takes eight bytes in the same order, followed by its three bytes.
  const auto middle = "\2\0\0\0{}\3\0\0\0\0\0\0\0\1\2\3"s;
  // The layouts differ in the bytes before and after the middle part. The dots fill reserved bytes
  // with something other than zero, which must not matter.
  const std::string files[] = {
      "ZOVSONG\2............" + middle + "........",
      "ZOVSONG\3............" + middle + "................",
      "ZOVSONG\4............" + middle + "................",
      "ZOVSONG\5............\0\0\0\0...."s + middle + "........",
  };
  const test::TempFolder folder;
  for (const auto& file : files) {
    const auto contents = must(seal::open(to_bytes(bytes_of(file))));
    EXPECT_EQ(text_of(contents.header), "{}");
    EXPECT_EQ(contents.payload, payload);
    EXPECT_EQ(must(seal::read_file(folder.write("a.zov", file))), contents.header);
  }
}

TEST(Envelope, AnyOtherLengthIsCutShort) {
  for (int version = 2; version <= 5; ++version) {
    const auto whole = envelope("{}", payload, {.version = version});
    // The loop goes one byte past the whole file, so a surplus byte is refused just like a missing
    // one.
    for (auto size = seal::signature_size; size <= whole.size() + 1; ++size) {
      auto file = whole;
      file.resize(size);
      EXPECT_EQ(error_of(seal::open(file)), size == whole.size() ? "(no error)" : "the file is cut short");
    }
  }
  auto overflowing = envelope("", {});
  // With an empty header, the payload's size begins at byte 32. Its greatest value would wrap
  // around when an offset is added, and must not pass as a small size.
  std::fill_n(overflowing.begin() + 32, 8, 0xFF);
  EXPECT_EQ(error_of(seal::open(overflowing)), "the file is cut short");
}

TEST(Envelope, RefusesWhatIsNotOne) {
  // One file stops before the version byte, and the other two carry the versions just outside the
  // range 2 to 5.
  for (const auto& file : {to_bytes(bytes_of("ZOVSONG")), envelope("", {}, {1}), envelope("", {}, {6})}) {
    EXPECT_EQ(error_of(seal::open(file)), "not a sealed ZOV song");
  }
}

TEST(Envelope, TheHeaderReadNeedsNothingBehindTheHeader) {
  const test::TempFolder folder;
  const auto whole = envelope("{}", payload, {.minimum_program = 0xFFFFFFFF});
  // The header starts at byte 32 and "{}" ends at 34, so 34 bytes are enough although the payload
  // is gone. The enormous minimum program does not stop this read either.
  const std::pair<std::size_t, const char*> cases[] = {{23, "not a sealed ZOV song"},
                                                       {31, "the file is cut short"},
                                                       {33, "the file is cut short"},
                                                       {34, "(no error)"}};
  for (const auto& [size, error] : cases) {
    EXPECT_EQ(error_of(seal::read_file(folder.write("a.zov", std::span(whole).first(size)))), error);
  }
}

TEST(Envelope, WriterAndReaderShareTheHeaderLimit) {
  // The limit itself is still allowed; one character more is refused on both sides.
  std::string header(seal::max_header_size, 'x');
  EXPECT_EQ(text_of(must(seal::open(must(write_song_envelope(bytes_of(header), {})))).header), header);
  header += 'x';
  EXPECT_EQ(error_of(write_song_envelope(bytes_of(header), {})), "the header is too big");
  EXPECT_EQ(error_of(seal::open(envelope(header, {}))), "the header is too big");
}

TEST(Version, ASongCanAskForANewerProgram) {
  const auto needing = [](const char* version) {
    return error_of(SongDoc::from_bytes(
        fixtures::zov_file(fixtures::song_doc(), {.minimum_program = parse_version(version).value()})));
  };
  // The program's version is shared by the whole process, so it is set back to 0 at the end to
  // keep this test from affecting others.
  set_program_version(parse_version("7.0.0").value());
  EXPECT_EQ(needing("7.0.0"), "(no error)");
  EXPECT_EQ(needing("7.0.1"),
            "not a valid .zov file: เพลงนี้ต้องใช้ ZOVELTA KARAOKE เวอร์ชัน 7.0.1 ขึ้นไป กรุณาอัปเดตโปรแกรมก่อน");
  // The version has to be recoverable from the message, even with 1023, the largest value a part
  // may have.
  EXPECT_EQ(required_version_in_message(needing("10.1023.5")), "10.1023.5");
  EXPECT_EQ(required_version_in_message("the file is cut short"), std::nullopt);
  EXPECT_EQ(required_version_in_message("เพลงนี้ต้องใช้ ZOVELTA KARAOKE เวอร์ชัน x"), std::nullopt);
  set_program_version(0);
}

TEST(Version, ParsesOneToThreeParts) {
  for (const auto* text : {"7.0.0", "vV7", "7.0", " 7 . 0 . 0 ", "+7.+0"}) {
    // Each part below the first has ten bits, so 7.0.0 is 7 * 1024 * 1024 = 7340032, and parts
    // left out count as 0.
    EXPECT_EQ(parse_version(text), 7340032u) << text;
  }
  // The last number is 2^32 + 7, which would pass as 7 if it wrapped in 32 bits.
  for (const auto* text : {"", "vv", "7.", "7..0", "7.0.0.0", "7.1024", "7.-0", "7a", "+", "4294967303"}) {
    EXPECT_EQ(parse_version(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace zov::song
