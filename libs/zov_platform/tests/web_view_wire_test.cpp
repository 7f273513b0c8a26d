#include "zov_platform/web_view_wire.h"

#include <gtest/gtest.h>

namespace zov::platform::wire {
namespace {

// What a page sends can hold anything: it must come back whole, on one line.
TEST(WebViewWire, CarriesAnyTextOnOneLine) {
  for (const std::string_view text :
       {"", "plain", "two\nlines", "a\\nb", "\\", "end\\", "\r\n\\\\n", "ไทย ✕"}) {
    const std::string written = line("result", text);
    EXPECT_EQ(written.find('\n'), written.size() - 1) << text;
    const auto read = read_line(std::string_view(written).substr(0, written.size() - 1));
    ASSERT_TRUE(read) << text;
    EXPECT_EQ(read->word, "result");
    EXPECT_EQ(read->rest, text);
  }
}

TEST(WebViewWire, ReadsAWordAloneAndSkipsAnEmptyLine) {
  EXPECT_EQ(read_line("autoplay")->word, "autoplay");
  EXPECT_EQ(read_line("autoplay")->rest, "");
  EXPECT_FALSE(read_line(""));
}

}  // namespace
}  // namespace zov::platform::wire
