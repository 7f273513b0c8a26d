#include <gmock/gmock.h>

#include "media/media.h"
#include "support/quiet_web_view.h"
#include "support/test_screen.h"

namespace zov::player {
namespace {

// The toolbar ends in a pill like the four before it, and closing there drops the page with its sound.
TEST(BrowserWindow, ClosesFromAPillAtTheToolbarsEnd) {
  TestScreen player;
  player.host.web_views = [](const WebViewRequest&) -> Result<std::unique_ptr<WebView>> {
    return std::make_unique<QuietWebView>();
  };
  player->media.browser.open = true;
  auto& screen = player.screen();
  screen.settle();
  ASSERT_TRUE(player->media.browser.view);

  const gui::Rect close = screen.rect_of("ปิด (หยุดเสียงด้วย)");
  const gui::Rect home = screen.rect_of("กลับหน้าแรกของ YouTube");
  EXPECT_TRUE(close.contains(screen.rect_of("✕").center()));
  EXPECT_FLOAT_EQ(close.top(), home.top());
  EXPECT_FLOAT_EQ(close.bottom(), home.bottom());
  EXPECT_GT(close.left(), home.right());

  screen.click("✕");
  EXPECT_FALSE(player->media.browser.open);
  EXPECT_FALSE(player->media.browser.view);
}

}  // namespace
}  // namespace zov::player
