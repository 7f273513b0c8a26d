#include "zov_base/unicode.h"

#include <gmock/gmock.h>
#include <unicode/uchar.h>

#include "zov_base/path.h"

namespace zov {
namespace {

TEST(Unicode, MapsCaseInFull) {
  EXPECT_EQ(to_lower("İ ΟΔΟΣ ÀB ไทย"), "i̇ οδος àb ไทย");
  EXPECT_EQ(to_upper("straße ŉ"), "STRASSE ʼN");
  EXPECT_EQ(to_lower(""), "");
  // ASCII alone, which takes a shorter way.
  EXPECT_EQ(to_upper("a1-zZ_\x7F"), "A1-ZZ_\x7F");
  EXPECT_EQ(to_lower(std::string("Q\0@[`{", 7)), std::string("q\0@[`{", 7));
}

TEST(Unicode, TrimsAndSplitsAtEveryKindOfSpace) {
  EXPECT_EQ(trim("\u00A0\t น้ำ ใจ\u3000\r\n"), "น้ำ ใจ");
  EXPECT_EQ(trim(" \x85 "), "\x85");
  EXPECT_THAT(split_whitespace(" ก\u2003ข  c "), testing::ElementsAre("ก", "ข", "c"));
}

// The capitals of Windows's file names are Unicode's simple ones within one UTF-16 unit, ASCII kept apart.
TEST(Unicode, GivesTheCapitalsOfWindowsFileNamesAsUnicodeHasThem) {
  int wrong = 0;
  for (char32_t code = 0; code < 0x11000; ++code) {
    const auto capital = static_cast<char32_t>(u_toupper(static_cast<UChar32>(code)));
    const bool kept = code > 0xFFFF || (code >= 0x80 && capital < 0x80);
    const auto expected = kept ? code : capital;
    if (path::capital_of(code) != expected && ++wrong < 10) {
      ADD_FAILURE() << std::hex << "U+" << static_cast<std::uint32_t>(code) << " gave U+"
                    << static_cast<std::uint32_t>(path::capital_of(code));
    }
  }
  EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace zov
