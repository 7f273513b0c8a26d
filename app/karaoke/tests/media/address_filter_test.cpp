/*
 * Runs a table of addresses through allow_address and compares each verdict with the expected one,
 * covering the scheme, the host, and the login and port around it.
 */
#include "media/address_filter.h"

#include <gtest/gtest.h>

namespace zov::player {
namespace {

// The host is what follows the last @ and precedes the port: two @ signs still pass when the video
// site comes last, and one fails when the site stands before it.
TEST(AddressFilter, OpensOnlyTheVideoSiteAndItsHelpers) {
  // Capitals pass in the scheme but not in the host; about:blank and data: pass with no host at
  // all.
  const std::pair<std::string_view, bool> cases[] = {
      {"https://www.youtube.com/watch?v=x", true},
      {"https://youtu.be/x", true},
      {"http://i.ytimg.com/vi/x.jpg", true},
      {"https://www.google.co.th/search?q=a", true},
      {"https://YouTube.com/", false},  // exact, as the site itself writes it
      {"https://notyoutube.com/", false},
      {"https://youtube.com.evil.example/", false},
      {"https://youtube.com:8080/x", true},
      {"https://user:pw@evil.example@www.youtube.com/", true},
      {"https://www.youtube.com@evil.example/", false},
      {"about:blank", true},
      {"about", false},
      {"data:text/html,x", true},
      {"blob:https://www.youtube.com/1", true},
      {"file:///etc/passwd?://www.youtube.com", false},  // the scheme counts
      {"file://www.youtube.com/x", false},
      {"javascript://www.youtube.com/%0aalert(1)", false},
      {"ms-settings://youtube.com", false},
      {"HTTPS://m.youtube.com/", true},
      {"https:///x", false},
      {"", false},
  };
  // EXPECT, not ASSERT, so one wrong verdict doesn't hide the rows after it.
  for (const auto& [address, allowed] : cases) EXPECT_EQ(allow_address(address), allowed) << address;
}

}  // namespace
}  // namespace zov::player
