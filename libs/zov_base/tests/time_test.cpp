/*
 * Checks that format_local_time writes the offset from UTC as a sign and four digits, and that
 * they agree with utc_offset_seconds for the same moment, whatever the machine's time zone.
 */
#include "zov_base/time.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "zov_test/regex.h"

namespace zov {
namespace {

TEST(LocalTime, SpellsTheOffsetFromUtcInDigits) {
  const std::int64_t when = 1'798'546'249;  // 2026-12-29 around noon
  const auto text = format_local_time("%Y%m%d %z %% %%z", when);
  EXPECT_THAT(text, test::MatchesRegex("202612(28|29|30) [+-][0-9]{4} % %z"));

  const auto offset = utc_offset_seconds(when);
  // Eight date digits and a space put the sign at index 9; "+0730" gives 7 * 3600 + 30 * 60 =
  // 27000.
  EXPECT_EQ(text[9], offset < 0 ? '-' : '+');
  EXPECT_EQ(std::stoi(text.substr(10, 2)) * 3600 + std::stoi(text.substr(12, 2)) * 60, std::abs(offset));
}

}  // namespace
}  // namespace zov
