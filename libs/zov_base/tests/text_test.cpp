/*
 * Checks the conversions between bytes and values: UTF-8, Windows-874, lines of text, binary
 * fields and numbers. Most cases sit at an edge, such as a cut-off character, an undefined byte, a
 * short file or a value out of range, and fix what comes out in place of a failure.
 */
#include <gmock/gmock.h>

#include "zov_base/byte_reader.h"
#include "zov_base/byte_writer.h"
#include "zov_base/numeric.h"
#include "zov_base/text.h"
#include "zov_base/utf8.h"
#include "zov_base/windows874.h"
#include "zov_test/results.h"

namespace zov {
namespace {

using test::error_of;
using test::must;
using testing::ElementsAre;

TEST(Utf8, MendsEachBadSequenceWithOneReplacement) {
  // A cut-off character such as E0 B8 becomes one replacement. ED A0 80 becomes three: A0 is not
  // allowed after ED, so ED stands alone, and A0 and 80 cannot begin a character.
  const std::pair<const char*, const char*> cases[] = {
      {"aก😀é", "aก😀é"},           {"a\xE0\xB8", "a\uFFFD"},     {"\xE0\xB8z", "\uFFFDz"},
      {"\x80", "\uFFFD"},           {"\xC0\xAF", "\uFFFD\uFFFD"}, {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
      {"\xF4\x90", "\uFFFD\uFFFD"},
  };
  for (const auto& [text, mended] : cases) {
    EXPECT_EQ(utf8::lossy(text), mended);
    EXPECT_EQ(utf8::encode(utf8::decode(text)), mended);
    // Text is valid exactly when mending leaves it as it was.
    EXPECT_EQ(utf8::is_valid(text), std::string_view(text) == mended);
  }
}

TEST(Windows874, ReadsThaiAndMarksUndefinedBytes) {
  // 0xFB is the last byte of its run: 0x0E3F + (0xFB - 0xDF) is 0x0E5B, ๛. 0xDB lies in no run and
  // becomes the fallback.
  const Bytes bytes{0xA1, 0xD4, 0xE8, 'a', 0x85, 0xFB, 0xDB};
  EXPECT_EQ(windows874::decode(bytes, '?'), "กิ่a…๛?");
  EXPECT_EQ(windows874::decode(bytes, utf8::replacement), "กิ่a…๛\uFFFD");
  EXPECT_THAT(windows874::encode("กิ่…ລ"), ElementsAre(0xA1, 0xD4, 0xE8, 0x85, '?'));
}

TEST(Windows874, DecodesEachByteAsItsCharacter) {
  Bytes all;
  std::string expected;
  for (unsigned byte = 0; byte < 256; ++byte) {
    all.push_back(static_cast<std::uint8_t>(byte));
    // The fallback takes four bytes in UTF-8, more than the three a table entry can hold, so
    // decode must count its size separately.
    utf8::append(expected, windows874::to_unicode(static_cast<std::uint8_t>(byte)).value_or(U'\U0001F600'));
  }
  EXPECT_EQ(windows874::decode(all, U'\U0001F600'), expected);
  EXPECT_EQ(windows874::decode({}, '?'), "");
}

TEST(Text, SplitsLinesAtEitherEnding) {
  EXPECT_THAT(split_lines("a\r\n\nb\n"), ElementsAre("a", "", "b"));
  EXPECT_THAT(split_lines("a\nb\r"), ElementsAre("a", "b"));
  // A lone "\r" after the last line feed still makes a line, an empty one.
  EXPECT_THAT(split_lines("a\n\r"), ElementsAre("a", ""));
  EXPECT_THAT(split_lines(""), ElementsAre());
}

TEST(ByteReader, ReadsWhatWasWrittenAndNoFurther) {
  const auto bytes = ByteWriter().text("RIFF").u32_le(0x01020304).u16_be(0x0506).i16_le(-2).u8(7).take();
  EXPECT_THAT(ByteSpan(bytes).subspan(4), ElementsAre(4, 3, 2, 1, 5, 6, 0xFE, 0xFF, 7));
  ByteReader in(bytes);
  EXPECT_EQ(must(in.tag()), "RIFF");
  EXPECT_EQ(must(in.u32_le()), 0x01020304u);
  EXPECT_EQ(must(in.u16_be()), 0x0506);
  EXPECT_EQ(must(in.i16_le()), -2);
  // One byte is left. The failed read must not use it up, as u8 reads it below.
  EXPECT_EQ(error_of(in.u16_le()), "the file is cut short");
  // A length this large would wrap around if it were added to the position.
  EXPECT_FALSE(in.bytes(~std::uint64_t{0}));
  EXPECT_EQ(must(in.u8()), 7);
}

TEST(Numeric, CastsAndParsesAnyInput) {
  EXPECT_EQ(saturate<std::uint8_t>(300.0f), 255);
  EXPECT_EQ(saturate<std::uint32_t>(-1.0), 0u);
  // The float is 2^31, one more than an int holds.
  EXPECT_EQ(saturate<int>(2147483648.0f), 2147483647);
  EXPECT_EQ(saturate<int>(NAN), 0);
  EXPECT_EQ(saturate<std::int16_t>(~0ull), 32767);
  EXPECT_EQ(bounded(NAN, -1, 1), -1);
  EXPECT_EQ(parse_number<int>("+12"), 12);
  // One sign at most, nothing after the digits, and no value beyond an int's range.
  for (const auto* bad : {"", "+-1", "1 ", "1x", "99999999999"}) EXPECT_FALSE(parse_number<int>(bad)) << bad;
}

}  // namespace
}  // namespace zov
