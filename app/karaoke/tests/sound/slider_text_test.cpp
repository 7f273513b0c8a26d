/*
 * Checks the text that a slider shows for its value, and the value that typed text gives back. The
 * formatters run through one table of function pointers; the parsing tests go from a bare number
 * to a value scaled by its row's unit, then feed formatted text back to the parser. The first test
 * expects Thai words without choosing a language, so the last one, which switches to English, ends
 * by putting Thai back.
 */
#include "sound/slider_text.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "i18n/language.h"

namespace zov::player {
namespace {

using testing::Optional;

TEST(SliderText, ShowsEachKindOfValue) {
  struct Case {
    std::string (*format)(float);
    float value;
    std::string_view text;
  };
  // Most rows sit on either side of an edge. On the 64-step pan, 0.007 * 64 is 0.45 and shows C,
  // while 0.008 * 64 is 0.51 and shows R1. The gate still reads as off at -79.5, and -78.9 is the
  // first here to show a number. -6.25 is an exact tie in binary and goes to the even digit, -6.2.
  const Case cases[] = {
      {slider_format_pan, 0.015f, "C"},        {slider_format_pan, -0.5f, "L50"},
      {slider_format_pan, 0.02f, "R2"},        {slider_format_pan64, 0.007f, "C"},
      {slider_format_pan64, 0.008f, "R1"},     {slider_format_pan64, -1, "L64"},
      {slider_format_pan64, NAN, "C"},         {slider_format_gate, -80, "ปิด"},
      {slider_format_gate, -79, "ปิด"},         {slider_format_gate, -79.5f, "ปิด"},
      {slider_format_gate, -78.9f, "-79 dB"},  {slider_format_speed, 0.149f, "ทันที"},
      {slider_format_speed, 0.15f, "15%"},     {slider_format_speed, 0.7f, "70%"},
      {slider_format_speed, 0.71f, "ช้า"},      {slider_format_db, 0, "+0.0 dB"},
      {slider_format_db, -6.25f, "-6.2 dB"},   {slider_format_db_or_off, -60, "\u2212\u221E"},
      {slider_format_db_or_off, 3, "+3.0 dB"}, {slider_format_ms, 0.05f, "50 ms"},
      {slider_format_percent, 0.35f, "35%"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.format(c.value), c.text) << c.value;
}

TEST(SliderText, ReadsTheNumberThatWasTyped) {
  EXPECT_THAT(slider_parse_number(" -12 dB "), Optional(-12.0));
  EXPECT_THAT(slider_parse_number("35%"), Optional(35.0));
  EXPECT_THAT(slider_parse_number("4.5dB"), Optional(4.5));
  EXPECT_THAT(slider_parse_number("+3"), Optional(3.0));
  // U+2212 is the typographic minus sign, which has to count as a minus just as the ASCII hyphen
  // does.
  EXPECT_THAT(slider_parse_number("\u22126 dB"), Optional(-6.0));
  // "nan", "inf" and "1e999" are refused although strtod would take them, and "1.2.3" because a
  // valid start is not enough.
  for (const std::string_view junk : {"abc", "", "  ", "nan", "inf", "1e999", "-", "1.2.3", "ปิด"}) {
    EXPECT_EQ(slider_parse_number(junk), std::nullopt) << junk;
  }
  // All digits, yet far above the largest double, about 1.8e308.
  EXPECT_EQ(slider_parse_number(std::string(10000, '9')), std::nullopt);
}

// A typed value is in the unit that the row shows, not the one it keeps.
TEST(SliderText, ReadsATypedValueInTheUnitOfItsRow) {
  EXPECT_THAT(slider_parse(SliderUnit::percent, "35"), Optional(0.35f));
  EXPECT_THAT(slider_parse(SliderUnit::percent, "35%"), Optional(0.35f));
  EXPECT_THAT(slider_parse(SliderUnit::ms, "300"), Optional(0.3f));
  EXPECT_THAT(slider_parse(SliderUnit::pan, "L50"), Optional(-0.5f));
  EXPECT_THAT(slider_parse(SliderUnit::pan, "R20"), Optional(0.2f));
  // This pan counts 64 steps to a side, so L32 is -32 / 64 = -0.5, where the plain pan needs L50.
  EXPECT_THAT(slider_parse(SliderUnit::pan64, "L32"), Optional(-0.5f));
  EXPECT_THAT(slider_parse(SliderUnit::speed, "15%"), Optional(0.15f));
  EXPECT_THAT(slider_parse(SliderUnit::plain, "-6 dB"), Optional(-6.0f));
  // 1e300 fits a double but not a float: it is held to the largest float, while 1e999 above gives
  // no number at all.
  const auto huge = slider_parse(SliderUnit::plain, "1e300");
  ASSERT_TRUE(huge);
  EXPECT_EQ(*huge, std::numeric_limits<float>::max());
  // What each row shows reads back as what it keeps.
  EXPECT_THAT(slider_parse(SliderUnit::percent, slider_format_percent(0.35f)), Optional(0.35f));
  EXPECT_THAT(slider_parse(SliderUnit::ms, slider_format_ms(0.3f)), Optional(0.3f));
  EXPECT_THAT(slider_parse(SliderUnit::pan, slider_format_pan(-0.5f)), Optional(-0.5f));
}

// The words among the values are read in the language shown.
TEST(SliderText, NamesTheGatesAndTheSpeedsEndsInTheLanguageShown) {
  use_language(config::Lang::english);
  EXPECT_EQ(slider_format_gate(-80), "Off");
  EXPECT_EQ(slider_format_speed(0.1f), "Instant");
  EXPECT_EQ(slider_format_speed(0.8f), "Slow");
  use_language(config::Lang::thai);
  EXPECT_EQ(slider_format_gate(-80), "ปิด");
}

}  // namespace
}  // namespace zov::player
