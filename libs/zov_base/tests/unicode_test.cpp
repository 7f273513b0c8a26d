#include "zov_base/unicode.h"

#include <gmock/gmock.h>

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

}  // namespace
}  // namespace zov
